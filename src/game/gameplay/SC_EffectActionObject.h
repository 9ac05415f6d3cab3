#pragma once

#include "platform/Scene.h"
#include "platform/Sprites.h"

// A one-shot effect, such as the dust of a step: it plays its clip and hides at the clip's first event.
class SC_EffectActionObject : public Component {
public:
    Handle<SpriteAnimator> _animator;  // when not set, the one on this object

    void playStart();

    void OnWake() override;

private:
    void AnimationEventDelegate(SpriteAnimator& animator, const SpriteClip& clip, int frameNum);
};
