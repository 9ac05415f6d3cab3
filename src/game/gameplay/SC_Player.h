#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/gameplay/AiProfile.h"
#include "game/gameplay/UNIT.h"
#include "platform/Scene.h"
#include "platform/Sprites.h"

class ColliderAttackZone;
class ColliderPlayerDeadZone;
class SC_EffectActionObject;
class SC_PlayerController;

// The fighter: it steps, punches, tires and dies. Buttons, the AI and a live peer all drive it the same way.
// It is drawn facing left; a negative x scale turns it right. A CALLER argument only names the call site.
class SC_Player : public Component, public AiProfile {
public:
    static constexpr int kDieByMode = -1;  // the assault crash in assault, else passion out
    static constexpr int DIE_TYPE_PASSION_OUT = 0;
    static constexpr int DIE_TYPE_CRASH_SANDBAG = 1;
    static constexpr int DIE_TYPE_ATTACK_MISS = 2;
    static constexpr int DIE_TYPE_CONGRATURATION_ALIVE = 3;
    static constexpr int DIE_TYPE_ASSULT_CRASH_SANDBAG = 4;
    static constexpr int DIE_TYPE_ASSULT_ATTACK_MISS = 5;

    // Codes of Animation_Play_Character.
    static constexpr int kClipMove = 2;
    static constexpr int kClipAttack1 = 5;
    static constexpr int kClipAttack2 = 6;

    static constexpr int kStartSlot = 3;

    // The opponent stands a little farther back.
    static constexpr float kOpponentScale = 0.9f;
    static constexpr float kOpponentRise = 5;

    // Set in the scene.
    Handle<SC_PlayerController> playerController;
    Handle<Sprite> Sprite_Character;
    Handle<SpriteAnimator> _animator;
    Handle<SpriteAnimator> _animator_shadow;
    Handle<SpriteAnimator> _animator_dash;
    Handle<Node> GameObject_Effect_StepDust;
    Handle<Node> GameObject_Effects_Character;  // holds the props dropped at a death
    Handle<ColliderPlayerDeadZone> colliderPlayerDeadZone;
    Handle<ColliderAttackZone> colliderAttackZone_Left;
    Handle<ColliderAttackZone> colliderAttackZone_Right;

    // What it wears.
    int CHARACTER_INDEX = 1001;  // none yet
    int HIT_EFFECT_INDEX = 0;
    DB_Character::CharacterData m_cd;
    DB_Hit::HitData m_hit;
    Handle<Node> dynamicEmitterSprite2D;  // the aura

    // Where it stands and acts.
    int position_index = kStartSlot;
    UNIT::SIDE side = UNIT::SIDE::LEFT;  // the side it acts towards, which need not be the one it faces
    UNIT::SIDE side_effect_generate = UNIT::SIDE::N;
    UNIT::SIDE side_mode_jabjab_right_sandbag_side = UNIT::SIDE::N;  // where the note to punch stands
    int iSandbagArrayOrderCurrent = -1;                              // that note's index in the pool
    int iAttack_Type = 0;

    // How it fares.
    bool isDie = false;
    float fPassionHP = 1;
    bool isPassionReduce = false;
    float fPlayTime = 0;  // seconds of draining
    int iHit = 0;
    int iCombo = 0;
    float fHitComboAvailableWaitTime = 0;

    // The AI.
    bool bAI_Player = false;
    double dAI_Start_Delay = 0;
    double dAI_PAUSED_DELAY_SEC = 0;  // its clock: the time that it has yet to spend on waiting

    // Seconds between presses, kept to tune the AI against real players.
    float fActionButtonDelay = 0;
    float fActionButtonDelay_Attack_Min = kNoDelayYet;
    float fActionButtonDelay_Attack_Max = 0;
    float fActionButtonDelay_Attack_Avg_View = 0;
    float fActionButtonDelay_Move_Min = kNoDelayYet;
    float fActionButtonDelay_Move_Max = 0;
    float fActionButtonDelay_Move_Avg_View = 0;

    void SetCharacterIndex(int INDEX) { CHARACTER_INDEX = INDEX; }
    void SetHitIndex(int CALLER, int INDEX);
    void SetCharacter(int CALLER, int IMSI_CHARACTER_INDEX, bool SIDE_CHANGABLE);
    void ResetPlayer(int CALLER);
    void ResetPlayerMode();
    void InitCharacterContinueGame();

    int GetCharacterPositionIndex() const { return position_index; }
    void SetCharacetrPositionIndex(int POS) { position_index = POS; }
    void Set_Character_Side_Left();
    void Set_Character_Side_Right();
    void Set_Character_Good_Side();
    void Face(UNIT::SIDE towards);

    void AnimationPlay(const std::string& ANIM_NAME);
    void AnimationPlayFromFrame(const std::string& ANIM_NAME, int FRAME);
    void AnimationStop();
    void Animation_Play_Character(int TYPE);

    // MANUAL is false only for the AI's own presses; a fighter that the AI drives ignores all others.
    void Attack(bool MANUAL, UNIT::SIDE _SIDE);
    void Move(bool MANUAL);
    bool CheckNeedAttack() const;
    bool CheckNeedMove() const { return !CheckNeedAttack(); }
    void AddHits(int hits);
    void Generate_Effect();
    void Generate_Effect(UNIT::SIDE effect_side, bool TEXT_EFFECT);
    void PlayPunchSound() const;

    void RecoveryPassion(int TYPE);
    void SetPassion_HP_Reduce() { isPassionReduce = true; }
    void RestorePassionHP(float PHP) { fPassionHP = PHP; }

    void Die(int TYPE);
    void ButtonSelfDie();

    void InitAI();

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    static constexpr int PASSION_RESTORE_TYPE_ATTACK = 1;
    static constexpr int PASSION_RESTORE_TYPE_MOVE = 2;
    static constexpr int PASSION_RESTORE_TYPE_MODE_3_JABJAB = 3;
    static constexpr float fPassionRecovery = 0.25f;
    static constexpr float fPassionRecovery_Move_Rate = 0.097f;
    static constexpr float kNoDelayYet = 10;

    void AnimationEventDelegate(SpriteAnimator& animator, const SpriteClip& clip, int frameNum);
    bool IsMe() const;
    bool IsHeard() const;  // the opponent can be switched off in the settings
    bool Ignores(bool manual) const { return isDie || (manual && bAI_Player); }
    SC_Player& Rival() const;
    void TakeHitPoints();
    void ResetCounters();
    void ResetButtonDelays();
    void ResetAura();
    void StandOnSlot();
    void FaceNextTarget();
    void CloseZones();
    void CheckPlaceGrade(bool at_death) const;
    void CountButtonDelay(float& least, float& most, float& sum, int& count, float& mean);

    void PunchTowards(UNIT::SIDE towards);
    void StrikeNote();
    void AimAtBag();
    void ScorePunch();
    bool TakeRapidHit();
    void UpdateCombo();
    int HitsOfPunch() const;
    float TakePunchDamage();
    int& UnansweredPunches();
    void DamageRival();
    void CheckHundredHits();
    void PlayHitSounds();
    void ReportPunch();
    void ShowHitNumber();

    int StepTarget() const;
    void StepTowards(int target);
    void FinishStep();
    void PickUpCoin();
    void Generate_Step_Dust();
    void Show_Step_Dust();

    void AdvanceRapidWindow();
    void DrainPassion();
    void DieIfSpent();
    void AdvanceComboWait();
    void ShowMatchPassion() const;

    void Die_Effect(int TYPE);  // the clip and the sound
    void DropCoins();
    void SettleOwnDeath();
    void SettleSinglePlay();
    void BankCoins();
    void CountWinOverAI();
    void SettleMatch();

    void DriveAI();
    void AdvanceAiClock();
    bool WaitOutStartDelay();
    bool SpendAiClock(double& wait);

    int MAX_ATTACK_KIND = 1;
    std::array<Vec2, 3> arHitPos{};  // per attack kind: how far out and how high the fist lands
    Vec3 HitEffectBasePos;
    int iSandbagSoundLength = 0;
    int iRndSandbagSound = 0;

    bool isDieAttack = false;
    bool isDieMove = false;
    int iStepCnt = 0;
    bool isMode100Hit_BonusCoin = false;

    float fPassionReduce_Base = 0.1f;
    float rest_combo_possible_rate = 0;
    float fRapidTime = 0;
    bool isRapidHitDone = false;
    bool isRapidHitEffect = false;    // still to be shown
    bool isRapidHitJudgment = false;  // its damage is still to be dealt

    // Punches taken without an answer, by this device's fighter and by the AI's.
    int iContinuousAttack_Enemy = 0;
    int iEnemy_ContinuousAttack_MeToAI = 0;
    float fContinuousDamageRate = 1;

    std::vector<Handle<SC_EffectActionObject>> arStepDustEffects;
    int iStepDustUsingCnt = 0;
    float fStepScaleResize = 1;

    bool bAI_GamePaused = false;
    double dAI_AutoPlayerPauseBefore = 0;
    double dAutoPlayerDelay_Attack_ACC_START = 0.25;  // what is left of the wait before the next punch
    double dAutoPlayerDelay_Move_ACC_START = 0.15f;   // and before the next step

    float fActionButtonDelay_Attack_Avg = 0;
    int iActionButtonDelay_Attack_AvgCnt = 0;
    float fActionButtonDelay_Move_Avg = 0;
    int iActionButtonDelay_Move_AvgCnt = 0;
};
