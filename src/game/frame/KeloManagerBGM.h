#pragma once

#include <string>

#include "game/frame/ClipCache.h"
#include "platform/Audio.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

// Plays the music on two sources in turn: a new track starts at once and the one before fades out.
class KeloManagerBGM : public Component {
public:
    static KeloManagerBGM* Ins();

    // Unless forced, asking for the last track again does nothing.
    void playBGM(const std::string& track, bool force_new_play);
    void playBGM(const std::string& track, float start_delay);
    Routine playBGMCount(std::string track, float start_delay, int random_play_count, float play_time_length);
    void playBGM_ChangeSmoothly(const std::string& /*track*/, float /*change_time*/) {}

    // Plays `clip`, or the named track when there is none. `just_start` cuts the track before off without a fade.
    void PlayBGM(const std::string& track, AudioClip clip, bool just_start);
    void PlayBGM(AudioClip clip);

    void SetOnOff(bool on);
    void SetMaxVolume();
    void Init() { SetMaxVolume(); }

    void unloadBGM(const std::string& track);
    void unloadBGMAll();
    void unloadSoundLogoScene();

    void OnStart() override;
    void OnFrame() override;

    AudioSource audio_source_BGM_1;
    AudioSource audio_source_BGM_2;
    int iPlay_AudioSource = 2;
    float BGM_MAX_VOLUME = 1.0f;
    std::string BEFORE_PLAYING_BGM_NAME;

    static constexpr const char* SOUND_ROOT_FOLDER = "BGM/";

    static constexpr const char* BGM_0_LetsRock = "bgm_LetsRock";
    static constexpr const char* BGM_1_CoolStage = "bgm_CoolStage";
    static constexpr const char* BGM_2_Stage9 = "bgm_Stage9";
    static constexpr const char* BGM_3_Stage5 = "bgm_Stage5";
    static constexpr const char* BGM_4_FatalityRacer = "bgm_FatalityRacer";
    static constexpr const char* BGM_5_Unbreakable = "bgm_Unbreakable";

    static constexpr float RECOMMEND_VOLUME_BGM_0 = 1.0f;
    static constexpr float RECOMMEND_VOLUME_BGM_1 = 0.7f;
    static constexpr float RECOMMEND_VOLUME_BGM_2 = 0.9f;
    static constexpr float RECOMMEND_VOLUME_BGM_3 = 0.9f;
    static constexpr float RECOMMEND_VOLUME_BGM_4 = 0.5f;
    static constexpr float RECOMMEND_VOLUME_BGM_5 = 1.0f;

private:
    void Play(AudioClip clip, bool just_start);
    Routine PlayAfter(std::string track, float delay);
    AudioSource& CurrentSource() { return iPlay_AudioSource == 1 ? audio_source_BGM_1 : audio_source_BGM_2; }
    AudioSource& IdleSource() { return iPlay_AudioSource == 1 ? audio_source_BGM_2 : audio_source_BGM_1; }

    ClipCache audioClips{SOUND_ROOT_FOLDER};
};
