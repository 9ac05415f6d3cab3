/*
 * Plays the count clip, whose last event both sounds the final beat and starts or continues the
 * play. In a championship it also sets how solid the opponent's fighter and bag look, once for the
 * count and again for the play.
 */
#include "game/ui/UI_StartCounter.h"

#include "game/frame/KeloConfig.h"
#include "game/frame/KeloGlobal.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/ui/Shorthand.h"
#include "platform/Keyframes.h"

namespace {

void FadeOpponent(float fighter_alpha, float bag_alpha) {
    Play().playerController_2->SetColor(1, 1, 1, fighter_alpha);
    Play().playerController_2->SetColorSandbag(1, 1, 1, bag_alpha);
}

}  // namespace

void UI_StartCounter::StartCount(float /*SKIP_TIME_SEC*/) {
    SetActive(true);
    _animator->Play(kClip);
    if (!Play().IsChampionship()) return;
    Play().playerController_2->SetShaderColorCharacter(3, 0);
    // The fighter is fully opaque during the count, whatever the player's setting;
    // PlayCounterSound_4 then applies the alpha for the play.
    FadeOpponent(1, KeloConfig::CHAMPS_ENEMY_SANDBAG_ALPHA);
    Play().playerController_2->SetShaderColorSandbag();
}

void UI_StartCounter::StopCount() { SetActive(false); }

void UI_StartCounter::StartGame() {
    if (KeloGlobal::Ins()->IS_CONTINUED()) {
        Play().Continue_Game();
    } else {
        Play().Start_Game();
    }
    SetActive(false);
}

void UI_StartCounter::PlayCounterSound_1() { PlayUiSound(KeloManagerSound::SOUND_MOVE_1); }

void UI_StartCounter::PlayCounterSound_2() { PlayUiSound(KeloManagerSound::SOUND_MOVE_1); }

void UI_StartCounter::PlayCounterSound_3() { PlayUiSound(KeloManagerSound::SOUND_HIT_HAMMER); }

void UI_StartCounter::PlayCounterSound_4() {
    PlayUiSound(KeloManagerSound::SOUND_HIT_PUNCH_1);
    StartGame();
    if (!Play().IsChampionship()) return;
    // With the setting off, both alphas drop to 0, so the opponent is seen during the count but
    // not during the play.
    if (KeloConfig::SETTING_CHAMPS_OPPONENT_SHOW()) {
        FadeOpponent(KeloConfig::CHAMPS_ENEMY_CHARACTER_ALPHA, KeloConfig::CHAMPS_ENEMY_SANDBAG_ALPHA);
    } else {
        FadeOpponent(0, 0);
    }
}
