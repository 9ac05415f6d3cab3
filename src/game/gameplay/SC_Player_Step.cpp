// A step towards the bag, and its dust.

#include <algorithm>

#include "game/champs/PvP_Champs.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloManagerSound.h"
#include "game/gameplay/FillPool.h"
#include "game/gameplay/SC_EffectActionObject.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "platform/Random.h"

namespace {

constexpr int kLastSlot = UNIT::OBJECT_POSITIONS.size() - 1;
constexpr int kRunningFrame = 2;  // a step in mid-step skips the push-off

// Generate_Step_Dust fills the pool with this many effects and Show_Step_Dust wraps its index at
// the same number, so the index stays within the pool.
constexpr int kDustPoolSize = 10;
constexpr Vec2 kDustOffset{25, -38};  // behind the fighter's pivot and low, where its back foot pushes off
// Dust starts at the first of these hit counts, and grows with each further one.
constexpr std::array kDustHits = {10, 30, 50, 70, 100, 130, 160, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
constexpr float kDustBaseScale = 0.5f;
constexpr float kDustGrowth = 0.1f;

}  // namespace

// StepTowards sets side, position_index and isDieMove, which the rest of the step reads. The dust
// must come after it, for the new side, and before FinishStep puts the fighter on the new slot.
void SC_Player::Move(bool MANUAL) {
    if (IsMe() && OS_Support::TEST_MODE_AI_DATA) {
        CountButtonDelay(fActionButtonDelay_Move_Min, fActionButtonDelay_Move_Max, fActionButtonDelay_Move_Avg,
                         iActionButtonDelay_Move_AvgCnt, fActionButtonDelay_Move_Avg_View);
    }
    // The button delay above is counted even for a press that is ignored here.
    if (Ignores(MANUAL)) return;

    fHitComboAvailableWaitTime -= KeloConfig::COMBO_RECOVERY_AVAILABLE_TIME_BY_MOVE;
    fRapidTime -= KeloConfig::COMBO_RECOVERY_AVAILABLE_TIME_BY_MOVE;
    ++iStepCnt;
    const std::string& clip = DB_Character::ANIMATION_NAME_MOVE;
    AnimationPlayFromFrame(clip, _animator->IsPlaying(clip) ? kRunningFrame : 0);
    RecoveryPassion(PASSION_RESTORE_TYPE_MOVE);

    StepTowards(StepTarget());
    Show_Step_Dust();
    // A step into the bag ends in Die instead of FinishStep, so it plays no step sound and picks
    // up no coin.
    if (isDieMove) {
        Die(DIE_TYPE_CRASH_SANDBAG);
    } else {
        FinishStep();
    }
    if (IsMe() && Play().IsLiveMatch()) {
        PvP_Champs::Ins()->SendPacket_ActionMove(playerController->SANDBAG_POS, fPassionHP);
    }
}

// With no bag in sight, a slot beyond one end of the track.
int SC_Player::StepTarget() const {
    for (int slot : {playerController->Sandbag_Current_Position(), playerController->Sandbag_Next_Position()}) {
        if (slot != -1) return slot;
    }
    // At slot 0 the way is right and at the last slot left; in between, Random decides. The result
    // is 7 or -1, which no clamped slot can equal, so a step without a bag never counts as a
    // crash.
    const bool rightwards = position_index == 0 || (position_index != kLastSlot && Random::Int(0, 2) == 1);
    return rightwards ? kLastSlot + 1 : -1;
}

// Goes one slot at most. From slot 2 with the bag on 5, position_index becomes 3. From slot 4 the
// next slot is the bag's own, so isDieMove is set and position_index stays 4.
void SC_Player::StepTowards(int target) {
    if (target == position_index) return;
    const bool left = target < position_index;
    side = left ? UNIT::SIDE::LEFT : UNIT::SIDE::RIGHT;
    Face(side);
    const int slot = std::clamp(position_index + (left ? -1 : 1), 0, kLastSlot);
    if (slot == target) {
        isDieMove = true;
    } else {
        position_index = slot;
    }
}

void SC_Player::FinishStep() {
    if (IsHeard()) KeloManagerSound::Ins()->PlaySound(m_cd.SOUND_MOVE, 0, 1);
    StandOnSlot();
    // Vibration and coins belong to the player's own fighter; another fighter's step ends here.
    if (!IsMe()) return;
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_MOVE, 1, 0);
    if (playerController->arPassionCoinExist[position_index] >= 1) PickUpCoin();
}

void SC_Player::PickUpCoin() {
    // Cleared at once, so that stepping on this slot again does not collect the same coin.
    playerController->arPassionCoinExist[position_index] = 0;
    playerController->PassionCoin_Gain(position_index, side);
    playerController->CollectCoins(1);
    CheckPlaceGrade(false);
}

void SC_Player::Generate_Step_Dust() {
    arStepDustEffects = FillPool<SC_EffectActionObject>("Character_Obj_Prefab/Step_Dust", "StepDust_", kDustPoolSize,
                                                        *GameObject_Effect_StepDust);
}

// Before the fighter is moved: the dust rises on the way from the old slot.
void SC_Player::Show_Step_Dust() {
    // Counts the thresholds that iHit has reached: 9 hits give level 0 and no dust, 75 hits give
    // level 4 and a scale of 0.9, and from 1000 hits on it stays at level 16 and 2.1.
    const int level = std::ranges::upper_bound(kDustHits, iHit) - kDustHits.begin();
    if (level == 0) return;
    fStepScaleResize = kDustBaseScale + kDustGrowth * level;

    // The effects are used in turn, the oldest again after ten steps. Generate_Step_Dust must have
    // run before, as at() throws on an empty pool.
    SC_EffectActionObject& dust = *arStepDustEffects.at(iStepDustUsingCnt);
    iStepDustUsingCnt = (iStepDustUsingCnt + 1) % kDustPoolSize;
    const float heading = side == UNIT::SIDE::LEFT ? -1 : 1;
    dust.GetNode().scale = {-heading * fStepScaleResize, fStepScaleResize, 1};
    dust.GetNode().position = {GetNode().WorldPosition().x + heading * kDustOffset.x, kDustOffset.y, 0};
    dust.playStart();
}
