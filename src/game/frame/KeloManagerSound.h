/*
 * Declares the sound effect player together with the ids it is asked for. Callers pass an id or a
 * clip; ids are resolved through the clip cache, and each play then takes the next source of the
 * pool. The pool has one source from construction and gets its configured size on waking. Burst
 * methods come in pairs, one that starts the routine itself and one that returns it.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/frame/ClipCache.h"
#include "platform/Audio.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

// Plays every sound effect. A sound id is a path below "Sound/" without its extension.
class KeloManagerSound : public Component {
public:
    // Creates the manager when none is found, so a scene need not contain one.
    static KeloManagerSound* Ins();

    // Silent while sound is switched off. Delays are seconds of game time.
    void PlaySound(const std::string& sound_id, float delay = 0.0f, float volume = 1.0f);
    // For a clip the caller already holds: the cache is not consulted, and an empty clip plays
    // nothing.
    void PlaySound(AudioClip clip, float delay);

    // One tick for each coin, a hundred at most.
    void PlaySound_CoinGettingSound(const std::string& sound_id, int count);
    // Repeats a sound every `delay` seconds for `duration` seconds.
    void PlaySoundLoop(const std::string& sound_id, float pre_delay, float delay, float duration, float volume);

    // Bursts that grow with the amount won: of assorted coin sounds, or of one sound.
    void PlaySoundGoldDrop(int add_gold, float start_delay);
    // Returns the routine without the StartRoutine call that PlaySoundGoldDrop makes. The sound
    // setting is read after start_delay, when the single sounds are requested.
    Routine PlaySoundGoldDropIE(int add_gold, float start_delay);
    void PlaySound_RandomMuliple(const std::string& sound_id, int add_count, float start_delay);
    // Uses the same amount table as the gold drop, but at PlaySound's default volume.
    Routine PlaySound_RandomMuliple_IE(std::string sound_id, int add_count, float start_delay);
    // Spreads the plays at random over play_time_length seconds after start_delay; a count of zero
    // plays nothing.
    Routine PlaySoundCount(std::string sound_id, float start_delay, int random_play_count, float play_time_length);

    void unloadSound(const std::string& sound_id);
    void unloadSoundAll();
    // Goes through a static function of ClipCache and not through this manager's own cache object.
    void unloadSoundLogoScene();

    void OnWake() override;

    // Read when the manager wakes, where values below 1 are raised to 1. Changing it later does
    // not resize the pool.
    int iAudioSrcOrderMax = 1;  // Size of the source pool. Sounds overlap freely on one source.
    // Applies to the clip overload and PlaySoundCount. PlaySound by id has its own default of 1.0
    // and does not read this.
    float audio_volume = 1.0f;  // For the plays that are given no volume.

    static constexpr const char* SOUND_ROOT_FOLDER = "Sound/";
    // The length is deduced from the list, so an added id joins the random choice of the gold drop
    // without further changes.
    static constexpr std::array arChampsCoinSound = {"coin0", "coin1", "coin2", "coin3", "coin4", "coin5"};

    static constexpr const char* SOUND_HIT_PUNCH_1 = "sound_punch_1";
    static constexpr const char* SOUND_HIT_HAMMER = "mole_hammer";
    static constexpr const char* SOUND_MOVE_1 = "sound_move_1";
    static constexpr const char* SOUND_MOVE_2 = "toast_effect1";
    static constexpr const char* SOUND_DIE_2 = "snake_gameover";
    static constexpr const char* SOUND_COIN_GAIN = "snake_jewel";
    static constexpr const char* SOUND_DIAMOND = "sound_get_seed";
    static constexpr const char* SOUND_BUTTON_1 = "sound_push_button";
    static constexpr const char* SOUND_BUY_ITEM = "sound_buy_item";
    // An id may contain subfolders: this one stands for
    // "Sound/sound_quest/sound_monster_fusion_complete".
    static constexpr const char* SOUND_QUEST_COMPLETE = "sound_quest/sound_monster_fusion_complete";
    static constexpr const char* SOUND_QUEST_GET_REWARD = "sound_quest/sound_achievement_complete";
    static constexpr const char* SOUND_CHAMPS_WIN = "sound_battle_win";
    static constexpr const char* SOUND_CHAMPS_LOSE = "sound_battle_lose";
    static constexpr const char* SOUND_ETC_002 = "sound_etc/drumroll_01";
    static constexpr const char* SOUND_ETC_006 = "sound_etc/Winning Sound Effect";
    static constexpr const char* SOUND_ETC_REVIVE = "sound_etc/Revive";
    static constexpr const char* SOUND_HIT_ELECTRONIC_001 =
        "sound_hit/electronic/Ancient_Game_Heal_Character_3_Magic_Spell";
    static constexpr const char* SOUND_HIT_ELECTRONIC_002 = "sound_hit/electronic/lightning_effect_01";
    // Spaces and brackets belong to the id and have to match the asset's path exactly.
    static constexpr const char* SOUND_HIT_IRON_001 = "sound_hit/iron/Heavy Switch (1)";
    static constexpr const char* SOUND_HIT_IRON_002 = "sound_hit/iron/Heavy Switch (2)";
    static constexpr const char* SOUND_HIT_IRON_003 = "sound_hit/iron/Heavy Switch (3)";
    static constexpr const char* SOUND_HIT_SWORD_002 = "sound_hit/sword/sword_sound_01";
    static constexpr const char* SOUND_SANDBAG_COMIC_001 = "sound_sandbag/comic/chicken_sound";
    static constexpr const char* SOUND_SANDBAG_HUMAN_QUIBBET_1_QUIBBET = "sound_sandbag/human/quibbet_quibbet";
    static constexpr const char* SOUND_SANDBAG_HUMAN_QUIBBET_2_NEYOSUK = "sound_sandbag/human/quibbet_nyeosuk";
    static constexpr const char* SOUND_SANDBAG_HUMAN_QUIBBET_3_HEORELRELREL =
        "sound_sandbag/human/quibbet_heorelrelrel";
    static constexpr const char* SOUND_SANDBAG_HUMAN_QUIBBET_4_MANGHEDA = "sound_sandbag/human/quibbet_mangheda";
    static constexpr const char* SOUND_UI_SELECT_BBYOK = "sound_ui/select11_bbyok";
    static constexpr const char* SOUND_UI_SLIDER = "sound_ui/slider1";
    static constexpr const char* SOUND_UI_PAUSE = "sound_ui/ui_pause";
    static constexpr const char* SOUND_UI_CANCEL = "sound_ui/ui_menu_button_cancel_02";
    static constexpr const char* SOUND_UI_TV_ON_OFF = "sound_ui/TV Old On Off 01";
    static constexpr const char* SOUND_UI_BOX_SAME = "sound_ui/Rpg_A5_06179";
    static constexpr const char* SOUND_ETC_STYLE_BUY = "sound_ui/Rpg_A5_06176";

private:
    // Clip and id are taken by value in these routines, since they resume after the caller's own
    // objects may be gone.
    Routine PlayAfter(AudioClip clip, float delay, float volume);
    Routine Repeat(std::string sound_id, float pre_delay, float delay, float duration, float volume);

    std::vector<AudioSource> audioSrc_Sound = std::vector<AudioSource>(1);  // Usable even before the wake.
    // Index of the source for the next play. The remainder in PlayAfter keeps it below the pool
    // size; with one source it stays 0.
    size_t iAudioSrcOrder = 0;
    // Initialised from the folder constant above, which is why ids leave out "Sound/".
    ClipCache audioClips{SOUND_ROOT_FOLDER};
};
