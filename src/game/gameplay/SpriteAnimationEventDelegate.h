#pragma once

#include "platform/Scene.h"
#include "platform/Sprites.h"

// Lets a sprite clip spin its object: two frame events start and end the object's rotation tween.
class SpriteAnimationEventDelegate : public Component {
public:
    Handle<SpriteAnimator> _animator;  // when not set, that of the first child

    void OnStart() override;

private:
    void AnimationEventDelegate(SpriteAnimator& animator, const SpriteClip& clip, int frameNum);
};
