/*
 * Runs a fighter through a cycle of standing, stepping and punching. Load takes the character's
 * clips, hit points and facing from the catalog, and until then Advance does nothing. Advance adds
 * the elapsed time and moves to the next phase when a clip has ended or its time limit has passed,
 * and Rest closes the cycle by clearing the timers. Body, shadow and dash are separate animators
 * that get matching clips in the same call, so they must be driven through the Animation methods
 * to stay in step.
 */
#include "game/collection/FighterPreview.h"

#include "game/data/DB_Character.h"
#include "game/gameplay/SC_EffectController.h"
#include "game/gameplay/SC_ParticleSystemSupport.h"
#include "platform/Random.h"
#include "platform/Sprites.h"

namespace {

constexpr float kStaggerSeconds = 0.25f;

const std::string& PunchClip(int type) {
    if (type == 0) return DB_Character::ANIMATION_NAME_ATTACK_1;
    // Every type other than 0 and 1 gets the third clip.
    return type == 1 ? DB_Character::ANIMATION_NAME_ATTACK_2 : DB_Character::ANIMATION_NAME_ATTACK_3;
}

}  // namespace

void FighterPreview::Load(int order, int character_index) {
    SetActive(true);
    const DB_Character::CharacterData character = DB_Character::GetCharacterData(character_index);
    float& mirror = _animator->GetNode().scale.x;
    // Only the sign is replaced, so the size survives and loading twice does not flip the fighter
    // back: a scale of -1.5 becomes 1.5 for a left-sided character and stays -1.5 for a
    // right-sided one.
    mirror = std::copysign(mirror, character.side == UNIT::SIDE::RIGHT ? -1.0f : 1.0f);
    arHitPos = character.arHitPos;
    MAX_ATTACK_KIND = character.MAX_ATTACK_KIND;

    // One library serves all three layers, whose clips differ by a suffix to the name. It has to
    // be in place before the stand clip is played.
    _animator->library = _animator_shadow->library = _animator_dash->library =
        Assets::LoadLibrary(character.CHRACTER_ANIM_NAME);
    AnimationStop();
    AnimationPlay(DB_Character::ANIMATION_NAME_STAND);
    // A negative start lengthens the first wait only. The fighter with order 3 starts at -0.75 and
    // so stands for 5.75 seconds when the limit is 5.
    fDelayAction = -kStaggerSeconds * order;
}

void FighterPreview::AnimationPlay(const std::string& ANIM_NAME) {
    _animator->Play(ANIM_NAME);
    _animator_shadow->Play(ANIM_NAME + DB_Character::ANIMATION_NAME_SHADOW);
    _animator_dash->Play(ANIM_NAME + DB_Character::ANIMATION_NAME_DASH);
}

void FighterPreview::AnimationPlayFromFrame(const std::string& ANIM_NAME, int FRAME) {
    _animator->PlayFromFrame(ANIM_NAME, FRAME);
    _animator_shadow->PlayFromFrame(ANIM_NAME + DB_Character::ANIMATION_NAME_SHADOW, FRAME);
    _animator_dash->PlayFromFrame(ANIM_NAME + DB_Character::ANIMATION_NAME_DASH, FRAME);
}

void FighterPreview::AnimationStop() {
    for (SpriteAnimator* layer : {_animator, _animator_shadow, _animator_dash}) layer->Stop();
}

void FighterPreview::Advance(float seconds) {
    if (MAX_ATTACK_KIND < 0) return;
    fDelayAction += seconds;
    switch (iPlayFlag) {
        case Phase::kStand:
            if (fDelayAction >= fDelayAction_Max) StartStep();
            break;
        case Phase::kStep:
            fDelayMove += seconds;
            // The time limit also ends a clip that loops and would never stop by itself.
            if (!_animator->IsPlaying(DB_Character::ANIMATION_NAME_MOVE) || fDelayMove > fDelayMove_Max) StartPunch();
            break;
        case Phase::kPunch:
            fDelayAttack += seconds;
            if (!_animator->IsPlaying(PunchClip(iAttack_Type)) || fDelayAttack > fDelayAttack_Max) Rest();
            break;
    }
}

void FighterPreview::StartStep() {
    iPlayFlag = Phase::kStep;
    // A subclass may turn the fighter here, before the step begins and before _side is used to
    // place the hit effect.
    ChooseSide();
    // With a limit of 0 no move clip is started, so the next Advance finds none playing and goes
    // straight to the punch.
    if (fDelayMove_Max > 0) AnimationPlay(DB_Character::ANIMATION_NAME_MOVE);
}

void FighterPreview::StartPunch() {
    iPlayFlag = Phase::kPunch;
    // Chosen once per punch, because the clip, the hit point and the test for the clip's end must
    // all refer to the same attack.
    iAttack_Type = Random::Int(0, MAX_ATTACK_KIND);
    AnimationPlay(PunchClip(iAttack_Type));
    // Out of view the punch still plays, and only the effect is saved.
    if (IsInView()) ShowHitEffect();
}

// The catalog's hit points are those of a fighter on the track. This one may stand anywhere, at any size and depth.
void FighterPreview::ShowHitEffect() const {
    const auto [reach, height] = arHitPos.at(iAttack_Type);
    // Taken from the height, as the width's sign carries the mirroring.
    const float size = std::abs(_animator->GetNode().WorldScale().y);
    // Turns a point on the track into an offset from the feet. With a reach of 100, a height of 30
    // and a floor at -50, a left-sided fighter gets (-100, 80), which at size 0.5 puts the fist 50
    // to the left and 40 up.
    const Vec3 from_feet{_side == UNIT::SIDE::LEFT ? -reach : reach, height - UNIT::TRACK_FLOOR_Y, 0};
    const Vec3 fist = _animator->GetNode().WorldPosition() + from_feet * size;

    Node* effect = SC_EffectController::ins()->GenerateHitEffect(UNIT::PLAYER_ME, _side, fist, {size, size, 1});
    // One above the fighter's own order, so the effect is drawn over it but not over everything
    // else in the row.
    if (effect) effect->Get<SC_ParticleSystemSupport>()->SetSortingOrder(_animator->GetSprite().sorting_order + 1);
}

void FighterPreview::Rest() {
    iPlayFlag = Phase::kStand;
    fDelayAction = fDelayMove = fDelayAttack = 0;
    AnimationPlay(DB_Character::ANIMATION_NAME_STAND);
}
