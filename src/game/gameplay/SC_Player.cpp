/*
 * Dresses, resets, turns and animates a fighter. SetCharacter loads the catalog data behind the
 * stored character and hit indices, and ResetPlayer uses it while it puts counters, slot and AI
 * clock back to their starting state. The body, shadow and dash animators share one sprite library
 * and are always started together, with clip names that differ only by a suffix. Events on the
 * body's clip frames come back to AnimationEventDelegate, which picks what follows: standing, a
 * turn to the next target, the end of the play or the props of a death.
 */
#include "game/gameplay/SC_Player.h"

#include "game/data/DB_Place.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/ColliderAttackZone.h"
#include "game/gameplay/ColliderPlayerDeadZone.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/ui/Shorthand.h"

namespace {

// Half as much again as the 1 that a stage starts with.
constexpr float kPassionAfterContinue = 1.5f;

// By the code of Animation_Play_Character, from 1.
constexpr std::array kClips = {
    &DB_Character::ANIMATION_NAME_STAND,     &DB_Character::ANIMATION_NAME_MOVE,
    &DB_Character::ANIMATION_NAME_MOVE_MISS, &DB_Character::ANIMATION_NAME_ATTACK_MISS,
    &DB_Character::ANIMATION_NAME_ATTACK_1,  &DB_Character::ANIMATION_NAME_ATTACK_2,
    &DB_Character::ANIMATION_NAME_ATTACK_3,  &DB_Character::ANIMATION_NAME_ATTACK_4,
    &DB_Character::ANIMATION_NAME_ATTACK_5,
};

}  // namespace

void SC_Player::OnWake() {
    // If the scene sets no animator, the first child node has to carry it.
    if (!_animator) _animator = GetNode().ChildAt(0).Get<SpriteAnimator>();
    Generate_Step_Dust();
}

void SC_Player::OnStart() {
    _animator->on_event = {this, &SC_Player::AnimationEventDelegate};
    colliderPlayerDeadZone->Init(this);
    colliderAttackZone_Left->Init(this);
    colliderAttackZone_Right->Init(this);
    // The zones know their fighter by now but start switched off. ResetPlayerMode opens the dead
    // zone, and only for assault.
    CloseZones();
}

void SC_Player::CloseZones() {
    colliderPlayerDeadZone->SetActive(false);
    colliderAttackZone_Left->SetActive(false);
    colliderAttackZone_Right->SetActive(false);
}

bool SC_Player::IsMe() const { return playerController->IsMe(); }

bool SC_Player::IsHeard() const { return IsMe() || KeloConfig::SETTING_CHAMPS_OPPONENT_SHOW(); }

// The local fighter gets the opponent and the opponent gets the local fighter. This holds in a
// single play too, where the result is the hidden opponent, so both handles must be set.
SC_Player& SC_Player::Rival() const {
    const SC_PlayController& play = Play();
    return *(IsMe() ? play.playerController_2 : play.playerController_1)->player;
}

// An opponent's index comes from the network.
void SC_Player::SetHitIndex(int /*CALLER*/, int INDEX) {
    HIT_EFFECT_INDEX = Catalog::IndexOrFirst(INDEX, DB_Hit::kCount);
}

void SC_Player::SetCharacter(int /*CALLER*/, int IMSI_CHARACTER_INDEX, bool SIDE_CHANGABLE) {
    CHARACTER_INDEX = Catalog::IndexOrFirst(IMSI_CHARACTER_INDEX, DB_Character::kCount);
    Set_Character_Side_Left();
    m_cd = DB_Character::GetCharacterData(CHARACTER_INDEX);
    // Reads the hit points from m_cd, so it must follow the load above.
    TakeHitPoints();
    MAX_ATTACK_KIND = m_cd.MAX_ATTACK_KIND;
    // Without SIDE_CHANGABLE the fighter goes on acting towards its present side, whatever the new
    // character's data say.
    if (SIDE_CHANGABLE) side = m_cd.side;

    // Loaded anew on each call, which is how an index stored by SetHitIndex comes into use.
    m_hit = DB_Hit::GetHitData(HIT_EFFECT_INDEX);
    playerController->Hit_Gameobject_Change(1, playerController->iPlayerOrder, m_hit.hit_index);

    const SpriteLibrary* library = Assets::LoadLibrary(m_cd.CHRACTER_ANIM_NAME);
    // All three animators need the new library before AnimationPlay asks them for clips by name.
    _animator->library = _animator_shadow->library = _animator_dash->library = library;
    AnimationPlay(DB_Character::ANIMATION_NAME_STAND);
}

void SC_Player::TakeHitPoints() {
    for (size_t kind = 0; kind < arHitPos.size(); ++kind) {
        const Vec2 point{m_cd.arHitPos[kind][0], m_cd.arHitPos[kind][1]};
        // The opponent's points shrink and rise with its figure: (40, 20) becomes (36, 23), as 20
        // * 0.9 + 5 = 23.
        arHitPos[kind] = IsMe() ? point : point * kOpponentScale + Vec2{0, kOpponentRise};
    }
}

void SC_Player::ResetPlayer(int /*CALLER*/) {
    for (Node* prop : GameObject_Effects_Character->Children()) prop->Destroy();
    ResetCounters();
    ResetButtonDelays();
    // CheckPlaceGrade does nothing once this is set, so it must be cleared here for the next run
    // to earn a grade.
    DB_Place::isPlaceUpgradeable = false;
    Ui().SetGauge_Passion_Rate(1);

    position_index = kStartSlot;
    StandOnSlot();
    // Applies the stored index again, so that choices made through SetCharacterIndex and
    // SetHitIndex show from here on.
    SetCharacter(7, CHARACTER_INDEX, true);
    if (IsMe()) ResetAura();

    // Emptied so that time left over from the last stage is not spent on the AI's first waits.
    dAI_PAUSED_DELAY_SEC = 0;
    bAI_GamePaused = false;
    dAI_AutoPlayerPauseBefore = GControl::GetTimeNowSec();
    // The first bag in the pool gives the number of hit sounds, so the pool must be filled before
    // a reset.
    iSandbagSoundLength = std::ssize(playerController->arSandbags.at(0)->bag.SOUND_HIT);
}

void SC_Player::ResetCounters() {
    isDie = isDieAttack = isDieMove = false;
    fPassionHP = 1;
    // Passion stays full until SetPassion_HP_Reduce starts the drain.
    isPassionReduce = false;
    fPlayTime = fRapidTime = 0;
    iHit = iStepCnt = 0;
    if (KeloConfig::COMBO_SYSTEM_ON) iCombo = 0;
    isRapidHitDone = isRapidHitEffect = isRapidHitJudgment = false;
    isMode100Hit_BonusCoin = false;
    iContinuousAttack_Enemy = iEnemy_ContinuousAttack_MeToAI = 0;
}

void SC_Player::ResetButtonDelays() {
    fActionButtonDelay = 0;
    // The least delay starts high, so that the first press within ten seconds replaces it.
    fActionButtonDelay_Attack_Min = fActionButtonDelay_Move_Min = kNoDelayYet;
    fActionButtonDelay_Attack_Max = fActionButtonDelay_Move_Max = 0;
    fActionButtonDelay_Attack_Avg = fActionButtonDelay_Move_Avg = 0;
    fActionButtonDelay_Attack_Avg_View = fActionButtonDelay_Move_Avg_View = 0;
    iActionButtonDelay_Attack_AvgCnt = iActionButtonDelay_Move_AvgCnt = 0;
}

void SC_Player::CountButtonDelay(float& least, float& most, float& sum, int& count, float& mean) {
    if (fActionButtonDelay < least) {
        least = fActionButtonDelay;
    } else if (fActionButtonDelay > most) {
        most = fActionButtonDelay;
    }
    sum += fActionButtonDelay;
    mean = sum / ++count;
    fActionButtonDelay = 0;
}

void SC_Player::ResetAura() {
    const DB_PlayerGameData& profile = Profile();
    if (dynamicEmitterSprite2D) {
        // An aura that already exists is kept and only shown or hidden; an order index of 0 hides
        // it.
        dynamicEmitterSprite2D->SetActive(profile.getAura_Order_Index() > 0);
    } else {
        playerController->Aura_Gameobject_Change(profile.getCurrentAura_Index());
    }
}

void SC_Player::ResetPlayerMode() {
    if (!IsMe()) return;
    colliderPlayerDeadZone->SetActive(Play().PLAY_MODE == SC_PlayController::PLAY_MODE_ASSAULT);
}

// Hits, combo and play time are kept, so the run carries on from where it ended. The drain is off
// until it is started again.
void SC_Player::InitCharacterContinueGame() {
    fPassionHP = kPassionAfterContinue;
    isDie = isDieAttack = isDieMove = false;
    isPassionReduce = false;
    AnimationPlay(DB_Character::ANIMATION_NAME_STAND);
}

// Moves the fighter sideways only. position_index must be a valid slot, because at() rejects any
// other.
void SC_Player::StandOnSlot() { GetNode().position.x = UNIT::OBJECT_POSITIONS.at(position_index); }

// Only a single play of the basic mode earns a place its grades, and one grade at most.
void SC_Player::CheckPlaceGrade(bool at_death) const {
    const SC_PlayController& play = Play();
    if (DB_Place::isPlaceUpgradeable || !play.IsSinglePlay()) return;
    if (play.PLAY_MODE != SC_PlayController::PLAY_MODE_ORIGINAL) return;
    const SC_PlayerController& run = *playerController;
    // Play time is cut to whole seconds, so 59.9 counts as 59.
    DB_Place::isPlaceUpgradeable = DB_Place::CheckPlaceUpgrade(run.HIT(), run.MAX_COMBO(), run.COIN_THIS_STAGE(),
                                                               TruncateToInt(run.fPlaytimeBefore), at_death);
}

void SC_Player::Set_Character_Side_Left() { Face(UNIT::SIDE::LEFT); }

void SC_Player::Set_Character_Side_Right() { Face(UNIT::SIDE::RIGHT); }

void SC_Player::Set_Character_Good_Side() {
    // Slots are numbered from left to right. At slot 3 a bag on slot 2 turns the fighter left, and
    // a bag on slot 3 or 4 turns it right.
    Face(playerController->Sandbag_Current_Position() < position_index ? UNIT::SIDE::LEFT : UNIT::SIDE::RIGHT);
}

void SC_Player::Face(UNIT::SIDE towards) {
    const bool left = towards == UNIT::SIDE::LEFT;
    float& scale_x = GetNode().scale.x;
    // A positive scale means left, and a fighter that already faces the right way must not be
    // flipped again. From 0.9, a turn to the right gives -0.9, and a second such call returns
    // here. Only the sign changes, so the size is kept.
    if ((scale_x > 0) == left) return;
    scale_x = -scale_x;
    // The aura gets a plain 1 or -1, which overwrites any other scale it had.
    if (dynamicEmitterSprite2D) dynamicEmitterSprite2D->scale = {left ? 1.0f : -1.0f, 1, 1};
}

void SC_Player::AnimationPlay(const std::string& ANIM_NAME) {
    _animator->Play(ANIM_NAME);
    _animator_shadow->Play(ANIM_NAME + DB_Character::ANIMATION_NAME_SHADOW);
    _animator_dash->Play(ANIM_NAME + DB_Character::ANIMATION_NAME_DASH);
}

void SC_Player::AnimationPlayFromFrame(const std::string& ANIM_NAME, int FRAME) {
    _animator->PlayFromFrame(ANIM_NAME, FRAME);
    _animator_shadow->PlayFromFrame(ANIM_NAME + DB_Character::ANIMATION_NAME_SHADOW, FRAME);
    _animator_dash->PlayFromFrame(ANIM_NAME + DB_Character::ANIMATION_NAME_DASH, FRAME);
}

void SC_Player::AnimationStop() {
    _animator->Stop();
    _animator_shadow->Stop();
    _animator_dash->Stop();
}

void SC_Player::Animation_Play_Character(int TYPE) {
    AnimationStop();
    // Codes count from 1 and the table from 0, so kClipAttack1, which is 5, picks entry 4,
    // ANIMATION_NAME_ATTACK_1.
    AnimationPlay(*kClips[Catalog::IndexOrFirst(TYPE - 1, kClips.size())]);
}

// OnStart hooks this to the body's animator alone, so the shadow and dash clips do not raise the
// same event again. A miss ends the play only when its clip reaches the marked frame.
void SC_Player::AnimationEventDelegate(SpriteAnimator&, const SpriteClip& clip, int frameNum) {
    const SC_PlayController& play = Play();
    const SpriteClip::Frame& frame = clip.frames[frameNum];
    if (frame.event == "MOVE") {
        AnimationPlay(DB_Character::ANIMATION_NAME_STAND);
    } else if (frame.event == "ATTACK") {
        AnimationPlay(DB_Character::ANIMATION_NAME_STAND);
        // In jab-jab and assault the button chooses the side, so the fighter is not turned after a
        // punch.
        if (!play.BothButtonsPunch()) FaceNextTarget();
    } else if (frame.event == "ATTACK_MISS" || frame.event == "MOVE_MISS") {
        // A live match is ended by what the peers tell each other.
        if (play.IsSinglePlay() || play.IsAiMatch()) Ui().DO_Playing_Die(playerController->iPlayerOrder);
    } else if (frame.event == "DIE_EFFECT") {
        // The props go under GameObject_Effects_Character, where the next ResetPlayer finds and
        // destroys them.
        DB_Character::GenerateDiePrefab(CHARACTER_INDEX, side, GetNode(), *GameObject_Effects_Character,
                                        frame.event_int);
    }
}

void SC_Player::FaceNextTarget() {
    // A direction that is neither left nor right leaves the fighter facing as it was.
    if (playerController->nextTargetDirection == SC_PlayerController::kTargetLeft) Set_Character_Side_Left();
    if (playerController->nextTargetDirection == SC_PlayerController::kTargetRight) Set_Character_Side_Right();
}
