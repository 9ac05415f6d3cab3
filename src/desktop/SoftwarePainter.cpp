#include "desktop/SoftwarePainter.h"

#include <SDL.h>

#include <span>
#include <utility>

namespace {

using Row = std::span<Argb>;

// Texture coordinates step in fixed point.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

struct SoftwareTexture final : Texture {
    int width = 0, height = 0;
    Painter::Filter filter{};
    std::vector<Argb> texels;
};

// One coordinate of the unit square that a quad is an image of, as a function of the output's pixel.
struct Gradient {
    double At(int x, int y) const { return (x + 0.5 - origin.x) * per_x + (y + 0.5 - origin.y) * per_y; }

    // Where it does not change along a row. Of two quads that meet on a row's centre, the lower one has it.
    bool HoldsRow(int y) const {
        const double at = At(0, y);
        return per_y > 0 ? at >= 0 && at < 1 : at > 0 && at <= 1;
    }

    // Narrows the columns [left, right) of a row to those where the coordinate is within 0 to 1.
    void Narrow(int y, int& left, int& right) const {
        if (per_x == 0) {
            if (!HoldsRow(y)) right = left;
            return;
        }
        const double at_zero = At(0, y);
        const auto [first, last] = std::minmax({-at_zero / per_x, (1 - at_zero) / per_x});
        left = std::max(left, TruncateToInt(std::ceil(first)));
        right = std::min(right, TruncateToInt(std::ceil(last)));
    }

    Vec2 origin;
    double per_x, per_y;
};

// Walks one axis of a source rectangle along a row of the output, and never leaves it.
struct Walk {
    Walk(float start, float length, int texture_size, double share, double share_per_pixel)
        : at(TruncateToLong((start + share * length) * kOne)),
          step(TruncateToInt(share_per_pixel * length * kOne)),
          first(std::clamp(TruncateToInt(start), 0, texture_size - 1)),
          last(std::clamp<int64_t>(TruncateToInt(std::ceil(start + length)) - 1, first, texture_size - 1)) {}

    int64_t Texel(int64_t offset = 0) const { return std::clamp((at + offset) >> kFractionBits, first, last); }

    int64_t at, step, first, last;
};

void FindStretches(Walk u, int width, std::vector<PixelRow::Stretch>& stretches) {
    stretches.clear();
    for (int x = 0; x < width; ++x, u.at += u.step) {
        const auto texel = static_cast<int>(u.Texel());
        if (stretches.empty() || stretches.back().texel != texel) stretches.push_back({texel});
        stretches.back().end = x + 1;
    }
}

void SampleNearest(const SoftwareTexture& texture, Walk u, Walk v, Row row) {
    for (Argb& sample : row) {
        sample = texture.texels[v.Texel() * texture.width + u.Texel()];
        u.at += u.step;
        v.at += v.step;
    }
}

void SampleLinear(const SoftwareTexture& texture, Walk u, Walk v, Row row) {
    constexpr int64_t kHalf = 1 << (kFractionBits - 1);
    const auto share = [](const Walk& walk) {
        return static_cast<Argb>((walk.at + kHalf) >> (kFractionBits - 8) & 255);
    };
    for (Argb& sample : row) {
        const auto across = [&](int64_t line) {
            const Argb* texels = &texture.texels[line * texture.width];
            return Mix(texels[u.Texel(-kHalf)], texels[u.Texel(kHalf)], share(u));
        };
        sample = Mix(across(v.Texel(-kHalf)), across(v.Texel(kHalf)), share(v));
        u.at += u.step;
        v.at += v.step;
    }
}

bool CanPaintOn(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB888 && surface.pitch == surface.w * 4;
}

}  // namespace

// A quad, ready to be walked over.
struct SoftwarePainter::Shape {
    Walk Across(int x, int y) const { return {source.x, source.w, texture->width, across.At(x, y), across.per_x}; }
    Walk Down(int x, int y) const { return {source.y, source.h, texture->height, down.At(x, y), down.per_x}; }
    bool IsUpright() const { return across.per_y == 0 && down.per_x == 0; }
    bool IsOneToOne() const { return down.per_x == 0 && std::abs(across.per_x * source.w - 1) * kOne < 8; }
    bool IsFiltered() const { return texture && texture->filter == Filter::kLinear && !IsOneToOne(); }

    const SoftwareTexture* texture;
    Rect source;
    Argb tint;
    Blend blend;
    Gradient across, down;
    int top, bottom;  // the rows that it may touch
};

std::unique_ptr<Texture> SoftwarePainter::MakeTexture(const Pixels& pixels, Filter filter) {
    auto texture = std::make_unique<SoftwareTexture>();
    texture->width = pixels.width;
    texture->height = pixels.height;
    texture->filter = filter;
    texture->texels.resize(pixels.rgba.size() / 4);
    for (const uint8_t* rgba = pixels.rgba.data(); Argb & texel : texture->texels) {
        texel = Pack(rgba[0], rgba[1], rgba[2], rgba[3]);
        rgba += 4;
    }
    return texture;
}

void SoftwarePainter::Clear() {
    surface_ = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (surface_) size_ = {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    const size_t count = static_cast<size_t>(Width()) * Height();
    const bool direct = surface_ && CanPaintOn(*surface_);
    memory_.resize(direct ? 0 : count);
    output_ = direct ? Row(static_cast<Argb*>(surface_->pixels), count) : Row(memory_);
    std::ranges::fill(output_, 0);
}

void SoftwarePainter::Put(const Texture* texture, const Quad& quad) {
    const Vec2 origin = quad.corners[0], x_axis = quad.corners[1] - origin, y_axis = quad.corners[3] - origin;
    const double area = double{x_axis.x} * y_axis.y - double{x_axis.y} * y_axis.x;
    if (!std::isnormal(area)) return;
    const Rect bounds = BoundsOf(quad.corners).Intersection(clip_);
    const auto& [r, g, b, a] = quad.color;
    const Shape shape{.texture = static_cast<const SoftwareTexture*>(texture),
                      .source = quad.source,
                      .tint = Pack(ToByte(r), ToByte(g), ToByte(b), ToByte(a)),
                      .blend = quad.blend,
                      .across = {origin, y_axis.y / area, -y_axis.x / area},
                      .down = {origin, -x_axis.y / area, x_axis.x / area},
                      .top = TruncateToInt(bounds.y),
                      .bottom = std::min(TruncateToInt(std::ceil(bounds.Far())), Height())};
    shape.IsUpright() && !shape.IsFiltered() ? PutUpright(shape) : PutRowByRow(shape);
}

// All rows span the same columns, and those that show the same line of the texture are the same.
void SoftwarePainter::PutUpright(const Shape& shape) {
    int left = TruncateToInt(clip_.x), right = TruncateToInt(clip_.Right());
    shape.across.Narrow(shape.top, left, right);
    if (left >= right) return;
    const Row row = row_.Begin(right - left);
    if (shape.texture) {
        FindStretches(shape.Across(left, shape.top), right - left, stretches_);
    } else {
        std::ranges::fill(row, shape.tint);
        row_.Prepare(kOpaqueWhite, shape.blend);
    }

    int64_t line_in_row = -1;
    for (int y = shape.top; y < shape.bottom; ++y) {
        if (!shape.down.HoldsRow(y)) continue;
        const int64_t line = shape.texture ? shape.Down(left, y).Texel() : -1;
        if (std::exchange(line_in_row, line) != line) {
            row_.Spread(&shape.texture->texels[line * shape.texture->width], stretches_);
            row_.Prepare(shape.tint, shape.blend);
        }
        row_.PutOn(OutputAt(left, y));
    }
}

void SoftwarePainter::PutRowByRow(const Shape& shape) {
    const auto sample = shape.IsFiltered() ? SampleLinear : SampleNearest;
    for (int y = shape.top; y < shape.bottom; ++y) {
        int left = TruncateToInt(clip_.x), right = TruncateToInt(clip_.Right());
        shape.across.Narrow(y, left, right);
        shape.down.Narrow(y, left, right);
        if (left >= right) continue;
        const Row row = row_.Begin(right - left);
        if (shape.texture) {
            sample(*shape.texture, shape.Across(left, y), shape.Down(left, y), row);
        } else {
            std::ranges::fill(row, kOpaqueWhite);
        }
        row_.Prepare(shape.tint, shape.blend);
        row_.PutOn(OutputAt(left, y));
    }
}

Pixels SoftwarePainter::Read() {
    Pixels pixels{Width(), Height(), std::vector<uint8_t>(output_.size() * 4)};
    SDL_ConvertPixels(Width(), Height(), SDL_PIXELFORMAT_RGB888, output_.data(), Width() * 4, SDL_PIXELFORMAT_RGBA32,
                      pixels.rgba.data(), Width() * 4);
    return pixels;
}

void SoftwarePainter::Present() {
    if (!surface_) return;
    if (!CanPaintOn(*surface_)) {
        SDL_ConvertPixels(Width(), Height(), SDL_PIXELFORMAT_RGB888, output_.data(), Width() * 4,
                          surface_->format->format, surface_->pixels, surface_->pitch);
    }
    SDL_UpdateWindowSurface(window_);
}
