/*
 * Shows the object, then plays its clip from frame 0, until the handler wired in OnWake hides it
 * on an event, after a switch to the standing clip if that event is MOVE.
 */
#include "game/gameplay/SC_EffectActionObject.h"

#include "game/data/DB_Character.h"

void SC_EffectActionObject::OnWake() {
    if (!_animator) _animator = GetNode().Get<SpriteAnimator>();
    _animator->on_event = {this, &SC_EffectActionObject::AnimationEventDelegate};
}

void SC_EffectActionObject::playStart() {
    SetActive(true);
    _animator->PlayFromFrame(0);
}

void SC_EffectActionObject::AnimationEventDelegate(SpriteAnimator& animator, const SpriteClip& clip, int frameNum) {
    if (clip.frames[frameNum].event == "MOVE") animator.Play(DB_Character::ANIMATION_NAME_STAND);
    SetActive(false);
}
