#pragma once

#include <filesystem>

#include "platform/Canvas.h"

// Puts quads on an output. Positions are the output's pixels, and a pixel is covered when its centre is.
class Painter {
public:
    enum class Filter { kNearest, kLinear };

    virtual ~Painter() = default;

    virtual Vec2 OutputSize() const = 0;
    virtual std::unique_ptr<Texture> MakeTexture(const Pixels& pixels, Filter filter) = 0;
    // A sheet from its file, to be drawn nearest, in grey where asked; null on failure.
    virtual std::unique_ptr<Texture> LoadTexture(const std::filesystem::path& png, bool grey) = 0;

    virtual void Clear() = 0;
    // Whole pixels within the output.
    virtual void SetClip(Rect clip) = 0;
    virtual void Put(const Texture* texture, const Quad& quad) = 0;
    virtual Pixels Read() = 0;
    virtual void Present() = 0;
};

inline std::array<Vec2, 4> CornersOf(Rect rect) {
    return {{{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Far()}, {rect.x, rect.Far()}}};
}

inline Rect BoundsOf(const std::array<Vec2, 4>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right - left, bottom - top};
}

// A colour's grey, as a sheet drawn in grey shows it.
inline uint8_t GreyOf(int r, int g, int b) { return static_cast<uint8_t>((r * 77 + g * 150 + b * 29) >> 8); }

inline uint8_t ToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f) : 0; }
