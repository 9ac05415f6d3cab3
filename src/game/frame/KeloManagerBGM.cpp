/*
 * Switches music between two sources. A request by name records the track and its volume, then
 * passes the on/off setting and the clip lookup before the sources swap roles. From then on each
 * frame lowers the idle source until it can be stopped.
 */
#include "game/frame/KeloManagerBGM.h"

#include "game/data/DB_BGM.h"
#include "game/frame/KeloConfig.h"
#include "platform/Random.h"

namespace {

using Music = KeloManagerBGM;

constexpr float kFadePerFrame = 0.1f;
constexpr float kInaudible = 0.01f;

float RecommendedVolume(const std::string& track) {
    constexpr std::pair<const char*, float> kVolumes[] = {
        {Music::BGM_0_LetsRock, Music::RECOMMEND_VOLUME_BGM_0},
        {Music::BGM_1_CoolStage, Music::RECOMMEND_VOLUME_BGM_1},
        {Music::BGM_2_Stage9, Music::RECOMMEND_VOLUME_BGM_2},
        {Music::BGM_3_Stage5, Music::RECOMMEND_VOLUME_BGM_3},
        {Music::BGM_4_FatalityRacer, Music::RECOMMEND_VOLUME_BGM_4},
        {Music::BGM_5_Unbreakable, Music::RECOMMEND_VOLUME_BGM_5},
    };
    for (const auto& [name, volume] : kVolumes) {
        if (track == name) return volume;
    }
    return 1;
}

}  // namespace

KeloManagerBGM* KeloManagerBGM::Ins() { return Singleton<KeloManagerBGM>::FindOrCreate("Kelo_Manager_BGM"); }

void KeloManagerBGM::playBGM(const std::string& track, bool force_new_play) {
    if (!force_new_play && track == BEFORE_PLAYING_BGM_NAME) return;
    BGM_MAX_VOLUME = RecommendedVolume(track);
    // Recorded even while music is off, so an unforced request for the same track is still ignored
    // after it is switched on.
    BEFORE_PLAYING_BGM_NAME = track;
    PlayBGM(track, {}, false);
}

// The argument type picks the overload: a bool forces, a float delays. An int or a double fits
// both equally and does not compile.
void KeloManagerBGM::playBGM(const std::string& track, float start_delay) {
    StartRoutine(PlayAfter(track, start_delay));
}

Routine KeloManagerBGM::PlayAfter(std::string track, float delay) {
    co_await Seconds(delay);
    playBGM(track, true);
}

Routine KeloManagerBGM::playBGMCount(std::string track, float start_delay, int random_play_count,
                                     float play_time_length) {
    co_await Seconds(start_delay);
    // Each pass only schedules a forced start at a random moment, so the starts take over from one
    // another.
    for (int i = 0; i < random_play_count; ++i) playBGM(track, Random::Float(0, play_time_length));
}

void KeloManagerBGM::PlayBGM(const std::string& track, AudioClip clip, bool just_start) {
    if (!KeloConfig::SETTING_BGM_ON()) return;
    if (!clip) clip = audioClips.Get(track);
    if (clip) Play(clip, just_start);
}

void KeloManagerBGM::PlayBGM(AudioClip clip) {
    if (clip) PlayBGM(clip.Name(), clip, false);
}

void KeloManagerBGM::Play(AudioClip clip, bool just_start) {
    // The swap comes first because CurrentSource depends on it; the first play moves from 2 to 1.
    // A source still fading is reused at once, and its volume has to be raised again.
    iPlay_AudioSource = iPlay_AudioSource == 1 ? 2 : 1;
    AudioSource& source = CurrentSource();
    source.clip = std::move(clip);
    source.loop = true;
    source.SetVolume(BGM_MAX_VOLUME);
    source.Play();
    if (just_start) IdleSource().Stop();
}

void KeloManagerBGM::SetOnOff(bool on) {
    if (on) {
        DB_BGM::PlayBGM(true);
    } else {
        // Both stop, as the idle one may still be fading. Delayed starts are not cancelled here;
        // PlayBGM drops them while the setting is off.
        audio_source_BGM_1.Stop();
        audio_source_BGM_2.Stop();
    }
}

void KeloManagerBGM::SetMaxVolume() { CurrentSource().SetVolume(BGM_MAX_VOLUME); }

void KeloManagerBGM::unloadBGM(const std::string& track) { audioClips.Unload(track); }
void KeloManagerBGM::unloadBGMAll() { audioClips.UnloadAll(); }
void KeloManagerBGM::unloadSoundLogoScene() { ClipCache::UnloadLogoClips(); }

void KeloManagerBGM::OnStart() { SetMaxVolume(); }

void KeloManagerBGM::OnFrame() {
    AudioSource& fading = IdleSource();
    if (!fading.IsPlaying()) return;
    // The step is per frame, not per second: a track at 0.7 is gone after seven frames. The
    // threshold catches what float rounding leaves over.
    fading.SetVolume(std::max(0.0f, fading.Volume() - kFadePerFrame));
    if (fading.Volume() <= kInaudible) fading.Stop();
}
