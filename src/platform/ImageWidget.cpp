/*
 * Draws a sprite or a plain coloured box, stretched over the widget with its borders kept, and
 * fills it by a share of its length or of a full turn. Draw finds the frame, turns the fill into
 * one or more windows in local coordinates and hands them to DrawStretched, which splits the box
 * into nine cells and has DrawWithin trim them to the window. The frame is looked up by name once
 * and cached until the name changes. ImageAnimation changes that name over time through SetSprite.
 */
#include <array>
#include <numbers>

#include "platform/Assets.h"
#include "platform/Time.h"
#include "platform/Widgets.h"

namespace {

using Cuts = std::array<float, 4>;

// Borders give way in proportion where the length cannot hold them both.
Cuts Cut(float start, float length, float first, float last) {
    // Borders of 10 and 10 on a length of 16 give a share of 0.8, so the cuts fall at 0, 8, 8 and
    // 16 and the middle has no width.
    const float share = first + last > length ? length / (first + last) : 1;
    return {start, start + first * share, start + length - last * share, start + length};
}

// Draws as much of the patch as lies inside `window`.
void DrawWithin(Canvas& canvas, const DrawState& state, const SpriteFrame* frame, Rect source, Rect local, Rect window,
                Paint paint) {
    const Rect part = local.Intersection(window);
    if (part.Empty()) return;
    // Must follow the test above, as a cell without width or height would divide by zero. Local y
    // runs up and source y down, so the source offset is measured from the top edges.
    const Vec2 density{source.w / local.w, source.h / local.h};
    DrawPatch(canvas, state, frame,
              {source.x + (part.x - local.x) * density.x, source.y + (local.Far() - part.Far()) * density.y,
               part.w * density.x, part.h * density.y},
              part, paint);
}

void DrawStretched(Canvas& canvas, const DrawState& state, const SpriteFrame* frame, Rect box, Rect window,
                   Paint paint) {
    if (!frame) return DrawWithin(canvas, state, nullptr, {}, box, window, paint);
    const auto& [left, top, right, bottom] = frame->border;
    const Cuts xs = Cut(box.x, box.w, left, right), ys = Cut(box.y, box.h, bottom, top);
    const Cuts us = Cut(frame->rect.x, frame->rect.w, left, right), vs = Cut(frame->rect.y, frame->rect.h, top, bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count up from the bottom of the box but down from the top of the source, so row
            // 0 takes vs[2] to vs[3].
            const Rect source{us[column], vs[2 - row], us[column + 1] - us[column], vs[3 - row] - vs[2 - row]};
            const Rect local{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            DrawWithin(canvas, state, frame, source, local, window, paint);
        }
    }
}

Rect FilledPart(Rect box, ImageWidget::Fill fill, float amount) {
    using Fill = ImageWidget::Fill;
    const float width = box.w * amount;
    switch (fill) {
        case Fill::kFromLeft: return {box.x, box.y, width, box.h};
        case Fill::kFromRight: return {box.Right() - width, box.y, width, box.h};
        case Fill::kFromCentre: return {box.Centre().x - width / 2, box.y, width, box.h};
        case Fill::kFromBottom: return {box.x, box.y, box.w, box.h * amount};
        case Fill::kClockwise: break;
    }
    return box;
}

// The runs of whole pixels that a hand has swept from twelve o'clock, so that the edge stays pixel art.
std::vector<Rect> SweptRuns(Rect box, Vec2 pixels, float amount) {
    const Vec2 cell{box.w / pixels.x, box.h / pixels.y};
    std::vector<Rect> runs;
    for (float y = 0; y < pixels.y; ++y) {
        bool in_run = false;
        for (float x = 0; x < pixels.x; ++x) {
            const float turn =
                std::atan2(x + 0.5f - pixels.x / 2, y + 0.5f - pixels.y / 2) / (2 * std::numbers::pi_v<float>);
            // With x as its first argument atan2 is 0 straight up and grows clockwise, within half
            // a turn either way. Subtracting the floor puts the left half after the right: a pixel
            // due left has -0.25 and so counts as 0.75.
            const bool swept = turn - std::floor(turn) < amount;
            if (swept && !in_run) runs.push_back({box.x + x * cell.x, box.y + y * cell.y, 0, cell.y});
            if (swept) runs.back().w += cell.x;
            in_run = swept;
        }
    }
    return runs;
}

}  // namespace

void ImageWidget::SetSprite(std::string_view name) {
    if (name == sprite_name_) return;
    sprite_name_ = name;
    frame_ = nullptr;
    looked_up_ = false;
    if (!name.empty() && !Assets::HasSprite(name)) Frame();  // reports it now; a sheet is read only when needed
}

const SpriteFrame* ImageWidget::Frame() {
    // Marked before the search, so that a missing sprite is searched for once and stays null until
    // SetSprite gets another name.
    if (!std::exchange(looked_up_, true) && !sprite_name_.empty()) frame_ = Assets::FindSprite(sprite_name_);
    return frame_;
}

void ImageWidget::UseNativeSize() {
    if (const SpriteFrame* frame = Frame()) size = {frame->rect.w, frame->rect.h};
}

Rect ImageWidget::Bounds() {
    if (keep_native_size) UseNativeSize();
    return Widget::Bounds();
}

Rect ImageWidget::Inside() {
    const Rect box = Bounds();
    const SpriteFrame* frame = Frame();
    if (!frame) return box;
    const auto& [left, top, right, bottom] = frame->border;
    return {box.x + left, box.y + bottom, box.w - left - right, box.h - bottom - top};
}

void ImageWidget::Draw(Canvas& canvas, const DrawState& state) {
    const SpriteFrame* frame = Frame();
    const Rect box = Bounds();
    // A name without a frame draws nothing, while an empty name means a plain box.
    if ((!frame && !sprite_name_.empty()) || !state.to_screen.BoundsOf(box).Overlaps(state.clip)) return;
    const Paint paint{color, blend, grey};
    // The clockwise grid needs the frame's size in pixels. Without a frame, or when full,
    // FilledPart returns the whole box.
    if (fill != Fill::kClockwise || fill_amount >= 1 || !frame) {
        return DrawStretched(canvas, state, frame, box, FilledPart(box, fill, Clamp01(fill_amount)), paint);
    }
    for (const Rect& run : SweptRuns(box, {frame->rect.w, frame->rect.h}, fill_amount)) {
        DrawStretched(canvas, state, frame, box, run, paint);
    }
}

bool ImageWidget::CoversScreen(const DrawState& state) {
    const bool solid =
        sprite_name_.empty() && blend == Blend::kNormal && fill_amount >= 1 && color.a * state.tint.a >= 1;
    // Under a rotation BoundsOf is larger than the box itself and would claim corners that stay
    // open.
    const bool upright = state.to_screen.x_axis.y == 0 && state.to_screen.y_axis.x == 0;
    if (!solid || !upright) return false;
    const Rect seen = state.to_screen.BoundsOf(Bounds()).Intersection(state.clip);
    return seen.x <= 0 && seen.y <= 0 && seen.Right() >= kScreenSize.x && seen.Far() >= kScreenSize.y;
}

void ImageAnimation::OnAnimate() {
    if (!playing_ || sprites.empty()) return;
    const auto count = static_cast<float>(sprites.size());
    time_ += Time::UnscaledDelta();
    if (loop) time_ = std::fmod(time_, count / fps);
    // Four sprites at 10 per second: at 0.45 a loop wraps to 0.05 and shows sprite 0, while a
    // single run stops and is held on sprite 3 by the min below.
    playing_ = loop || time_ * fps < count;
    auto* image = GetNode().Get<ImageWidget>();
    if (image) image->SetSprite(sprites[TruncateToInt(std::min(time_ * fps, count - 1))]);
}
