/*
 * Advances a share between 0 and 1 on each animation call and lets the subclass write the blended
 * value to its node. Colour and alpha go to the first of image, label or sprite found there.
 */
#include "platform/Tweens.h"

#include "platform/Sprites.h"
#include "platform/Time.h"
#include "platform/Widgets.h"

namespace {

Color* ColorOf(const Node& node) {
    if (auto* image = node.Get<ImageWidget>()) return &image->color;
    if (auto* label = node.Get<LabelWidget>()) return &label->color;
    if (auto* sprite = node.Get<Sprite>()) return &sprite->color;
    return nullptr;
}

}  // namespace

void Tween::PlayForward() {
    direction_ = 1;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    progress_ = waited_ = 0;
    direction_ = 1;
    Apply(0);
}

void Tween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void Tween::OnShow() {
    if (restart_on_show) Restart();
}

void Tween::OnAnimate() {
    if (waited_ < delay) {
        // Progress stands still while waiting, but Apply still runs and holds the value at its
        // start.
        waited_ += Time::UnscaledDelta();
    } else {
        // A duration of zero covers the whole way in one call.
        progress_ += direction_ * (duration > 0 ? Time::UnscaledDelta() / duration : 1);
    }
    const bool at_end = direction_ > 0 ? progress_ >= 1 : progress_ <= 0;
    // A loop keeps the overshoot, 1.25 going on from 0.25, while a ping-pong loses it to the clamp
    // below.
    if (at_end && style == Style::kLoop) progress_ -= std::floor(progress_);
    if (at_end && style == Style::kPingPong) direction_ = -direction_;
    progress_ = Clamp01(progress_);
    Apply(Eased(ease, progress_));
    if (!at_end || style != Style::kOnce) return;
    // Disabled before the callback, so that a handler can restart the tween.
    SetEnabled(false);
    on_finished();
}

void TweenPosition::Apply(float share) { GetNode().position = Lerp(from, to, share); }
void TweenScale::Apply(float share) { GetNode().scale = Lerp(from, to, share); }
void TweenRotation::Apply(float share) { GetNode().rotation = Lerp(from, to, share); }

void TweenAlpha::Apply(float share) {
    Color* color = ColorOf(GetNode());
    (color ? color->a : GetNode().opacity) = Lerp(from, to, share);
}

void TweenColor::Apply(float share) {
    if (Color* color = ColorOf(GetNode())) *color = Lerp(from, to, share);
}
