#pragma once

#include "platform/Scene.h"

// Moves a value of its node between two ends on unscaled time. It runs while it is enabled, which a new one
// is, and disables itself when it has played once.
class Tween : public Component {
public:
    enum class Style { kOnce, kLoop, kPingPong };

    float duration = 1;
    float delay = 0;
    Style style = Style::kOnce;
    Ease ease = Ease::kLinear;
    bool restart_on_show = false;
    Action on_finished;

    void PlayForward();
    void ResetToBeginning();
    void Restart();  // reset and play forward

protected:
    virtual void Apply(float share) = 0;
    void OnShow() override;
    void OnAnimate() override;

private:
    float progress_ = 0;
    float direction_ = 1;
    float waited_ = 0;
};

class TweenPosition : public Tween {
public:
    Vec3 from, to;

protected:
    void Apply(float share) override;
};

class TweenScale : public Tween {
public:
    Vec3 from{1, 1, 1}, to{1, 1, 1};

protected:
    void Apply(float share) override;
};

class TweenRotation : public Tween {
public:
    Vec3 from, to;

protected:
    void Apply(float share) override;
};

// Fades the node's image, label or sprite; on a node without one, everything below it.
class TweenAlpha : public Tween {
public:
    float from = 0, to = 1;

protected:
    void Apply(float share) override;
};

class TweenColor : public Tween {
public:
    Color from, to;

protected:
    void Apply(float share) override;
};
