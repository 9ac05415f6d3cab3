/*
 * Draws a node's picture and steps it through the frames of a clip. Play and both forms of
 * PlayFromFrame end in Start, which sets the position and enters the first frame; from then on
 * OnAnimate turns elapsed game time into further frames. EnterFrame puts the picture on the Sprite
 * before it raises the frame's event, so handlers run in the middle of the stepping and may change
 * clip_, playing_ and run_.
 */
#include "platform/Sprites.h"

#include "platform/Time.h"

void Sprite::SetSprite(std::string_view name) { frame = Assets::FindSprite(name); }

Rect Sprite::Bounds() const {
    if (!frame) return {};
    const float unit = units_per_pixel;
    return {-frame->pivot.x * unit, (frame->pivot.y - frame->rect.h) * unit, frame->rect.w * unit,
            frame->rect.h * unit};
}

void Sprite::Draw(Canvas& canvas, const DrawState& state) {
    if (!frame) return;
    DrawState flipped = state;
    flipped.to_screen = state.to_screen * Affine{{flip_x ? -1.0f : 1.0f, 0}, {0, flip_y ? -1.0f : 1.0f}, {}};
    DrawPatch(canvas, flipped, frame, frame->rect, Bounds(), {color, blend, grey});
}

Sprite& SpriteAnimator::GetSprite() {
    if (!sprite_) sprite_ = GetNode().Get<Sprite>();
    if (!sprite_) sprite_ = GetNode().Add<Sprite>();
    return *sprite_;
}

const SpriteClip* SpriteAnimator::Lookup(std::string_view name) const {
    if (!library) return nullptr;
    const SpriteClip* clip = library->FindClip(name);
    if (!clip) Assets::ReportMissing("clip", library->path + ": " + std::string(name));
    return clip;
}

void SpriteAnimator::Play(std::string_view name) {
    const SpriteClip* clip = Lookup(name);
    // A name that is not found gives null, which differs from the running clip, so Start stops the
    // playback.
    if (!playing_ || clip != clip_) Start(clip, 0);
}

void SpriteAnimator::PlayFromFrame(std::string_view name, int frame) { Start(Lookup(name), frame); }

void SpriteAnimator::PlayFromFrame(int frame) {
    Start(clip_ || default_clip.empty() ? clip_ : Lookup(default_clip), frame);
}

void SpriteAnimator::Stop() {
    playing_ = false;
    ++run_;
}

void SpriteAnimator::Start(const SpriteClip* clip, int frame) {
    Stop();
    if (!clip) return;
    clip_ = clip;
    playing_ = true;
    position_ = std::clamp(frame, 0, static_cast<int>(clip->frames.size()) - 1);
    remainder_ = 0;
    started_in_frame_ = Time::FrameCount();
    EnterFrame();
}

int SpriteAnimator::CurrentFrame() const {
    if (!clip_) return 0;
    const int count = static_cast<int>(clip_->frames.size());
    // Four frames in ping-pong repeat every 6 positions: 0 1 2 3 2 1, then 0 again. A single frame
    // would make that period 0, hence the plain remainder for it.
    if (clip_->wrap != SpriteClip::Wrap::kPingPong || count < 2) return position_ % count;
    const int place = position_ % (2 * count - 2);
    return place < count ? place : 2 * count - 2 - place;
}

void SpriteAnimator::EnterFrame() {
    const int index = CurrentFrame();
    GetSprite().frame = clip_->frames[index].sprite;
    if (!clip_->frames[index].event.empty()) on_event(*this, *clip_, index);
}

void SpriteAnimator::OnShow() {
    if (play_on_show) PlayFromFrame(0);
}

// The clip goes on when the node is shown again; only the frames that this turn still owed are dropped.
void SpriteAnimator::OnHide() {
    remainder_ = 0;
    ++run_;
}

void SpriteAnimator::OnAnimate() {
    // The time of the frame in which a clip starts passed before it began, so it is not counted.
    if (!playing_ || started_in_frame_ == Time::FrameCount()) return;
    constexpr float kSlack = 1e-4f;
    remainder_ += Time::Delta() * clip_->fps;
    // A handler that starts, stops or hides changes run_, and the frames still owed are dropped
    // with the loop.
    for (const uint64_t run = run_; run == run_ && remainder_ + kSlack >= 1;) {
        remainder_ -= 1;
        if (clip_->wrap == SpriteClip::Wrap::kOnce && position_ + 1 == std::ssize(clip_->frames)) {
            Stop();
            on_completed(*this, *clip_);
        } else {
            ++position_;
            EnterFrame();
        }
    }
}
