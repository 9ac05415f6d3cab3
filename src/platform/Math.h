/*
 * Supplies the small value types and conversions that layout, physics and particles calculate
 * with. The operators on vectors and colours return new values, except +=, which changes its left
 * side. An Affine carries points from one space to another, and a product of them chains spaces.
 * The conversions further down turn floating-point results into integers without undefined casts,
 * and the last constants tie design pixels to UI and world units.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

struct Vec2 {
    float x = 0, y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    float Length() const { return std::hypot(x, y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec2 XY() const { return {x, y}; }
};

constexpr Vec3 ToVec3(Vec2 v) { return {v.x, v.y, 0}; }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // The bytes run red, green, blue from the top: 0xffe25a gives 255, 226 and 90, so about
        // (1, 0.886, 0.353).
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    bool operator==(const Color&) const = default;
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    bool operator==(const Rect&) const = default;
    constexpr float Right() const { return x + w; }
    constexpr float Far() const { return y + h; }
    constexpr Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
    constexpr Vec2 Size() const { return {w, h}; }
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    // The far edges are outside, so a point on the border between two adjoining rectangles belongs
    // to just one.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Far(); }
    // Rectangles that lie apart give a negative size: x from 0 to 10 against 20 to 30 gives a
    // width of 10 - 20 = -10. Empty() covers that and also the zero width of rectangles that
    // merely touch, so ask it before using the size.
    constexpr Rect Intersection(Rect o) const {
        const float left = std::max(x, o.x), near = std::max(y, o.y);
        return {left, near, std::min(Right(), o.Right()) - left, std::min(Far(), o.Far()) - near};
    }
    constexpr bool Overlaps(Rect o) const { return !Intersection(o).Empty(); }
};

// Maps (x, y) to origin + x * x_axis + y * y_axis.
struct Affine {
    Vec2 x_axis{1, 0}, y_axis{0, 1}, origin;

    constexpr Vec2 Direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    // The product applies `inner` first. Its axes are directions and only turn and stretch; its
    // origin is a point and is shifted as well.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.x_axis), Direction(inner.y_axis), (*this)(inner.origin)};
    }
    Affine Inverse() const;  // the identity when this one flattens the plane
    Rect BoundsOf(Rect rect) const;
};

inline constexpr float kRadiansPerDegree = 3.14159265f / 180;

constexpr float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// These do not clamp `t`.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Conversions that are defined for every input: they saturate, and NaN gives 0. Inline, as painting calls them
// for every row.
template <class Integer>
Integer SaturatedTo(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Has to come first: NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    // The largest int64_t rounds up to 2^63 as a double, which no longer fits, so equality has to
    // saturate too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}
inline int TruncateToInt(double value) { return SaturatedTo<int>(value); }
inline int64_t TruncateToLong(double value) { return SaturatedTo<int64_t>(value); }
// Going through double loses low digits only beyond 2^53, where the result saturates anyway.
inline int ClampToInt(int64_t value) { return SaturatedTo<int>(static_cast<double>(value)); }
inline int RoundToInt(double value) { return SaturatedTo<int>(std::nearbyint(value)); }  // half to even

enum class Ease { kLinear, kIn, kOut, kInOut, kOutBack, kStep };
float Eased(Ease ease, float t);

// The screen is 320x180 design pixels. World and UI have their origin in its centre, y up.
inline constexpr Vec2 kScreenSize{320, 180};
inline constexpr float kUiUnitsPerPixel = 100;
inline constexpr float kUiRootScale = 1.0f / 90;
// 100 / 90, or about 1.11 world units a pixel, which makes the screen about 356 by 200 world
// units.
inline constexpr float kWorldUnitsPerPixel = kUiUnitsPerPixel * kUiRootScale;
