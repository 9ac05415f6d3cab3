// A punch. Counting its hits can end a lesson, which kills the fighter or changes the mode in mid-punch;
// so the mode is read afresh at every step.

#include <utility>

#include "game/champs/PvP_Champs.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloManagerSound.h"
#include "game/gameplay/ColliderAttackZone.h"
#include "game/gameplay/SC_EffectController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "platform/Random.h"

namespace {

constexpr int kPunchScore = 100;
constexpr int kStepScore = 25;
constexpr int kDoubleHitCombo = 10;
constexpr int kBonusCoinHits = 90;

constexpr int kBigEffectCombo = 4;
constexpr Vec3 ScaleDouble{2, 2, 2};
constexpr float kNumberRise = 20;  // the hit's number shows above its burst, not over it
constexpr float kEffectVolume = 2;

bool ModeIs(int mode) { return Play().PLAY_MODE == mode; }

}  // namespace

bool SC_Player::CheckNeedAttack() const {
    const int bag = playerController->Sandbag_Current_Position();
    return bag >= 0 && (bag == position_index - 1 || bag == position_index + 1);
}

void SC_Player::Attack(bool MANUAL, UNIT::SIDE _SIDE) {
    if (IsMe()) {
        CountButtonDelay(fActionButtonDelay_Attack_Min, fActionButtonDelay_Attack_Max, fActionButtonDelay_Attack_Avg,
                         iActionButtonDelay_Attack_AvgCnt, fActionButtonDelay_Attack_Avg_View);
    }
    if (Ignores(MANUAL)) return;

    iAttack_Type = Random::Int(0, MAX_ATTACK_KIND);
    if (_SIDE != UNIT::SIDE::N && Play().BothButtonsPunch()) {
        PunchTowards(_SIDE);
    } else {
        AimAtBag();
    }
    if (isDieAttack) {
        Die(DIE_TYPE_ATTACK_MISS);
        return;
    }

    Animation_Play_Character(kClipAttack1 + iAttack_Type);
    if (ModeIs(SC_PlayController::PLAY_MODE_JABJAB)) {
        RecoveryPassion(PASSION_RESTORE_TYPE_MODE_3_JABJAB);
    } else if (!ModeIs(SC_PlayController::PLAY_MODE_ASSAULT)) {
        ScorePunch();
    }
    if (ModeIs(SC_PlayController::PLAY_MODE_CHAMPS)) DamageRival();
    if (ModeIs(SC_PlayController::PLAY_MODE_100HITS)) CheckHundredHits();
    if (IsHeard()) PlayHitSounds();
    if (IsMe()) ReportPunch();
}

void SC_Player::PunchTowards(UNIT::SIDE towards) {
    side = side_effect_generate = towards;
    Face(towards);
    if (ModeIs(SC_PlayController::PLAY_MODE_ASSAULT)) {
        (towards == UNIT::SIDE::LEFT ? colliderAttackZone_Left : colliderAttackZone_Right)->Attack();
    } else if (towards == side_mode_jabjab_right_sandbag_side) {
        StrikeNote();
    } else {
        isDieAttack = true;
    }
}

void SC_Player::StrikeNote() {
    TakeRapidHit();
    UpdateCombo();
    AddHits(HitsOfPunch());
    Generate_Effect(side, true);
    playerController->arSandbags.at(iSandbagArrayOrderCurrent)->Hit(2, side);
    playerController->GenerateNoteSandbag();
}

void SC_Player::AimAtBag() {
    side_effect_generate = side;
    if (!CheckNeedAttack()) {
        isDieAttack = true;
        return;
    }
    side = playerController->Sandbag_Current_Position() < position_index ? UNIT::SIDE::LEFT : UNIT::SIDE::RIGHT;
    Face(side);
}

void SC_Player::ScorePunch() {
    SC_PlayerController& run = *playerController;
    if (TakeRapidHit()) isRapidHitJudgment = true;
    UpdateCombo();
    run.SetSCORE(run.SCORE() + kPunchScore + kStepScore * iStepCnt + iCombo);
    AddHits(HitsOfPunch());
    run.AddPassionCoinCnt(1);
    run.AddPatternSandbagCnt(1);
    iStepCnt = 0;
    RecoveryPassion(PASSION_RESTORE_TYPE_ATTACK);
    run.AttackSandbag(side);
    Generate_Effect(side_effect_generate, true);
}

void SC_Player::AddHits(int hits) {
    playerController->SetHIT(playerController->HIT() + hits);
    iHit += hits;
}

// The bonus for landing the first punch right at the start.
bool SC_Player::TakeRapidHit() {
    if (isRapidHitDone || Play().IsPractice()) return false;
    isRapidHitDone = isRapidHitEffect = true;
    AddHits(KeloConfig::RAPID_HIT_ADD_HIT);
    return true;
}

void SC_Player::UpdateCombo() {
    if (fHitComboAvailableWaitTime <= KeloConfig::COMBO_AVAILABLE_MAX_TIME) {
        playerController->SetMAX_COMBO(++iCombo);
    } else {
        iCombo = 0;
    }
    fHitComboAvailableWaitTime = 0;
}

int SC_Player::HitsOfPunch() const { return KeloConfig::COMBO_SYSTEM_ON && iCombo >= kDoubleHitCombo ? 2 : 1; }

float SC_Player::TakePunchDamage() {
    if (std::exchange(isRapidHitJudgment, false)) return KeloConfig::CHAMPS_ATTACK_DAMAGE_RAPID;
    return iCombo >= 1 ? KeloConfig::CHAMPS_ATTACK_DAMAGE_COMBO : KeloConfig::CHAMPS_ATTACK_DAMAGE;
}

int& SC_Player::UnansweredPunches() { return IsMe() ? iContinuousAttack_Enemy : iEnemy_ContinuousAttack_MeToAI; }

// In a live match each device lowers only its own passion, and reports it.
void SC_Player::DamageRival() {
    const SC_PlayController& play = Play();
    const float damage = TakePunchDamage();
    UnansweredPunches() = 0;
    if (!play.IsChampionship() || (play.IsLiveMatch() && IsMe())) return;

    SC_Player& rival = Rival();
    const bool on_a_streak = ++rival.UnansweredPunches() >= KeloConfig::CHAMPS_PVP_CONTINUOUS_DAMAGE_COUNT;
    fContinuousDamageRate = on_a_streak ? KeloConfig::CHAMPS_PVP_CONTINUOUS_MULTIPLE_DAMAGE : 1;
    rival.fPassionHP -= damage * fContinuousDamageRate;
    rival.ShowMatchPassion();
    if (play.IsLiveMatch()) PvP_Champs::Ins()->SendPacket_HP(rival.fPassionHP);
}

void SC_Player::CheckHundredHits() {
    if (iHit >= kBonusCoinHits && !std::exchange(isMode100Hit_BonusCoin, true)) {
        playerController->Generate_PassionCoin(false, 1);
    }
    if (iHit < SC_PlayController::kHitsOfTimedRun) return;
    iHit = SC_PlayController::kHitsOfTimedRun;
    playerController->SetHIT(iHit);
    Die(DIE_TYPE_CONGRATURATION_ALIVE);
}

void SC_Player::PlayPunchSound() const { KeloManagerSound::Ins()->PlaySound(m_cd.SOUND_HIT, 0, 1); }

void SC_Player::PlayHitSounds() {
    PlayPunchSound();
    const DB_Sandbag::SandbagData& bag = playerController->arSandbags.at(0)->bag;
    if (!bag.isSoundable) return;
    iRndSandbagSound = Random::Int(0, iSandbagSoundLength);
    // The count is from the last reset, and the bag may have been changed since.
    const int sound = Catalog::IndexOrFirst(iRndSandbagSound, std::ssize(bag.SOUND_HIT));
    KeloManagerSound::Ins()->PlaySound(bag.SOUND_HIT.at(sound), 0, 1);
}

void SC_Player::ReportPunch() {
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_ATTACK, 1, 0);
    if (Play().IsLiveMatch()) {
        PvP_Champs::Ins()->SendPacket_ActionAttack(playerController->SANDBAG_POS, fPassionHP);
    }
    CheckPlaceGrade(false);
}

void SC_Player::Generate_Effect() {
    side_effect_generate = side;
    Generate_Effect(side, false);
}

void SC_Player::Generate_Effect(UNIT::SIDE effect_side, bool TEXT_EFFECT) {
    if (!IsHeard()) return;
    const Vec2 fist = arHitPos.at(iAttack_Type);
    const float reach = effect_side == UNIT::SIDE::LEFT ? -fist.x : fist.x;
    HitEffectBasePos = {GetNode().WorldPosition().x + reach, fist.y, 0};
    SC_EffectController::ins()->GenerateHitEffect(playerController->iPlayerOrder, effect_side, HitEffectBasePos,
                                                  iCombo >= kBigEffectCombo ? ScaleDouble : Vec3{1, 1, 1});
    if (TEXT_EFFECT) ShowHitNumber();
    if (m_hit.isSoundable) KeloManagerSound::Ins()->PlaySound(m_hit.SOUND_HIT, 0, kEffectVolume);
}

void SC_Player::ShowHitNumber() {
    HitEffectBasePos.y += kNumberRise;
    if (KeloConfig::COMBO_SYSTEM_ON && iCombo >= 1) {
        playerController->ShowTextEffect_Combo(HitEffectBasePos, iHit, iCombo);
    } else {
        playerController->ShowTextEffect_Hit(HitEffectBasePos, iHit);
    }
    if (std::exchange(isRapidHitEffect, false)) Ui().ShowRapidEffect(HitEffectBasePos);
}
