// What time does to a fighter: its passion drains, and the windows for a combo and for the rapid hit close.

#include <algorithm>

#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/ui/Shorthand.h"

namespace {

constexpr float kNoteRefillShare = 0.7f;
constexpr float kTimedRunDrainShare = 0.5f;

struct DrainStep {
    float after_seconds;
    const float& speed;
};

constexpr DrainStep kDrainSteps[] = {
    {600, KeloConfig::GAUGE_REDUCE_SPEED_600s}, {300, KeloConfig::GAUGE_REDUCE_SPEED_300s},
    {240, KeloConfig::GAUGE_REDUCE_SPEED_240s}, {180, KeloConfig::GAUGE_REDUCE_SPEED_180s},
    {170, KeloConfig::GAUGE_REDUCE_SPEED_170s}, {160, KeloConfig::GAUGE_REDUCE_SPEED_160s},
    {150, KeloConfig::GAUGE_REDUCE_SPEED_150s}, {140, KeloConfig::GAUGE_REDUCE_SPEED_140s},
    {130, KeloConfig::GAUGE_REDUCE_SPEED_130s}, {120, KeloConfig::GAUGE_REDUCE_SPEED_120s},
    {110, KeloConfig::GAUGE_REDUCE_SPEED_110s}, {100, KeloConfig::GAUGE_REDUCE_SPEED_100s},
    {90, KeloConfig::GAUGE_REDUCE_SPEED_90s},   {80, KeloConfig::GAUGE_REDUCE_SPEED_80s},
    {70, KeloConfig::GAUGE_REDUCE_SPEED_70s},   {60, KeloConfig::GAUGE_REDUCE_SPEED_60s},
    {50, KeloConfig::GAUGE_REDUCE_SPEED_50s},   {40, KeloConfig::GAUGE_REDUCE_SPEED_40s},
    {30, KeloConfig::GAUGE_REDUCE_SPEED_30s},   {20, KeloConfig::GAUGE_REDUCE_SPEED_20s},
    {10, KeloConfig::GAUGE_REDUCE_SPEED_10s},
};

float DrainAfter(float seconds) {
    for (const DrainStep& step : kDrainSteps) {
        if (seconds > step.after_seconds) return step.speed;
    }
    return KeloConfig::GAUGE_REDUCE_SPEED_0s;
}

float DrainInMode(int mode, float by_play_time) {
    switch (mode) {
        case SC_PlayController::PLAY_MODE_ORIGINAL:
        case SC_PlayController::PLAY_MODE_JABJAB: return by_play_time;
        case SC_PlayController::PLAY_MODE_100HITS: return kTimedRunDrainShare * KeloConfig::GAUGE_REDUCE_SPEED_0s;
        case SC_PlayController::kPassionLessonMode: return KeloConfig::GAUGE_REDUCE_SPEED_30s;
        default: return 0;
    }
}

}  // namespace

void SC_Player::OnFrame() {
    if (SC_PlayController::isPauseGamePlay) return;
    AdvanceRapidWindow();
    if (IsMe() && isPassionReduce && Play().IsSinglePlay()) DrainPassion();
    DieIfSpent();
    if (IsMe()) AdvanceComboWait();
    if (bAI_Player && !isDie && playerController->bStartGameStatus) DriveAI();
}

void SC_Player::AdvanceRapidWindow() {
    if (!playerController->bStartGameStatus || isRapidHitDone) return;
    fRapidTime += GControl::deltaTime();
    isRapidHitDone = fRapidTime >= KeloConfig::RAPID_HIT_AVAILABLE_SEC;
}

void SC_Player::DrainPassion() {
    const float seconds = GControl::deltaTime();
    if (playerController->bStartGameStatus) fActionButtonDelay += seconds;
    fPlayTime += seconds;
    fPassionReduce_Base = DrainAfter(fPlayTime);
    fPassionHP -= DrainInMode(Play().PLAY_MODE, fPassionReduce_Base) * seconds;
    Ui().SetGauge_Passion_Rate(std::min(fPassionHP, 1.0f));
}

void SC_Player::DieIfSpent() {
    if (isDie || fPassionHP > 0) return;
    const SC_PlayController& play = Play();
    if (play.IsAiMatch() && Rival().isDie) return;  // a match has one loser
    if (IsMe() && play.PLAY_MODE >= SC_PlayController::kPassionLessonMode) Ui().ShowManual_PassionGauageEnd();
    Die(DIE_TYPE_PASSION_OUT);
}

void SC_Player::AdvanceComboWait() {
    fHitComboAvailableWaitTime += GControl::deltaTime_UI();
    if (!KeloConfig::SETTING_COMBO_GAUGE_ON()) return;
    rest_combo_possible_rate = 1 - fHitComboAvailableWaitTime / KeloConfig::COMBO_AVAILABLE_MAX_TIME;
    Ui().SetGauge_Combo_Possible_Rate(rest_combo_possible_rate);
}

// A live opponent's passion comes from the peer.
void SC_Player::RecoveryPassion(int TYPE) {
    const SC_PlayController& play = Play();
    if (play.IsSinglePlay()) {
        if (TYPE == PASSION_RESTORE_TYPE_ATTACK) fPassionHP += fPassionRecovery;
        if (TYPE == PASSION_RESTORE_TYPE_MOVE) fPassionHP += fPassionRecovery_Move_Rate;
        if (TYPE == PASSION_RESTORE_TYPE_MODE_3_JABJAB) fPassionHP += kNoteRefillShare * fPassionRecovery;
    } else if (play.IsAiMatch() || (play.IsLiveMatch() && IsMe())) {
        if (TYPE == PASSION_RESTORE_TYPE_ATTACK) fPassionHP += KeloConfig::CHAMPS_ATTACK_RECOVERY;
        if (TYPE == PASSION_RESTORE_TYPE_MOVE) fPassionHP += KeloConfig::CHAMPS_MOVE_RECOVERY;
        ShowMatchPassion();
    }
    fPassionHP = std::min(fPassionHP, 1.0f);
}

void SC_Player::ShowMatchPassion() const {
    if (IsMe()) {
        Ui().SetGauge_Passion_Rate_PvP_ME(fPassionHP);
    } else {
        Ui().SetGauge_Passion_Rate_PvP_OPPONENT(fPassionHP);
    }
}
