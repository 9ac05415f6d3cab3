/*
 * Listens to a sprite animator's frame events from OnStart on, and matches them by name to drive
 * the rotation tween on its own node.
 */
#include "game/gameplay/SpriteAnimationEventDelegate.h"

#include "platform/Tweens.h"

void SpriteAnimationEventDelegate::OnStart() {
    if (!_animator) _animator = GetNode().ChildAt(0).Get<SpriteAnimator>();
    _animator->on_event = {this, &SpriteAnimationEventDelegate::AnimationEventDelegate};
}

void SpriteAnimationEventDelegate::AnimationEventDelegate(SpriteAnimator&, const SpriteClip& clip, int frameNum) {
    const std::string& event = clip.frames[frameNum].event;
    auto* spin = GetNode().Get<TweenRotation>();
    if (event == "ROTATE_SPIDERMAN") spin->Restart();
    // Puts the object back to the rotation that the tween starts from, wherever the spin stands.
    if (event == "ROTATE_SPIDERMAN_FINISH") GetNode().rotation = spin->from;
}
