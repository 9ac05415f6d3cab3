/*
 * Maps points and rectangles between screen and window coordinates with one scale and one offset.
 * The smaller of the two ratios sets the scale, so the whole picture fits.
 */
#pragma once

#include "platform/Math.h"

// Where the 16:9 picture lies in a window: as large as fits, in the middle.
struct Letterbox {
    explicit Letterbox(Vec2 window_size = kScreenSize)
        : scale(std::max(std::min(window_size.x / kScreenSize.x, window_size.y / kScreenSize.y), 0.01f)),
          corner{std::round((window_size.x - kScreenSize.x * scale) / 2),
                 std::round((window_size.y - kScreenSize.y * scale) / 2)} {}

    Vec2 ToWindow(Vec2 screen) const { return corner + screen * scale; }
    // The lower bound of 0.01 on the scale keeps this division finite even for a window of size
    // zero.
    Vec2 ToScreen(Vec2 window) const { return (window - corner) * (1 / scale); }

    Rect ToWindow(Rect screen) const {
        const Vec2 at = ToWindow(Vec2{screen.x, screen.y});
        return {at.x, at.y, screen.w * scale, screen.h * scale};
    }

    float scale;
    Vec2 corner;
};
