#include "desktop/SoftwarePainter.h"

#include <SDL.h>

#include <span>
#include <utility>

namespace {

using Argb = uint32_t;
using Row = std::span<Argb>;

constexpr Argb kOpaqueWhite = 0xffffffff;
constexpr Argb kEvenBytes = 0x00ff00ff;
// Texture coordinates step in fixed point.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

struct SoftwareTexture final : Texture {
    int width = 0, height = 0;
    Painter::Filter filter{};
    std::vector<Argb> texels;
};

Argb Pack(Argb r, Argb g, Argb b, Argb a) { return a << 24 | r << 16 | g << 8 | b; }

// `share` of `to` is 0 to 256. Two channels at a time.
Argb Mix(Argb from, Argb to, Argb share) {
    const auto even = [share](Argb a, Argb b) { return (a & kEvenBytes) * (256 - share) + (b & kEvenBytes) * share; };
    return (even(from, to) >> 8 & kEvenBytes) | (even(from >> 8, to >> 8) & ~kEvenBytes);
}

Argb ShareOf(Argb color) { return (color >> 24) + (color >> 31); }

Argb Multiply(Argb a, Argb b) {
    const auto channel = [=](int shift) { return ((a >> shift & 255) * (b >> shift & 255) + 255) >> 8 << shift; };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

Argb AddSaturating(Argb a, Argb b) {
    const auto channel = [=](int shift) { return std::min((a >> shift & 255) + (b >> shift & 255), 255u) << shift; };
    return channel(0) | channel(8) | channel(16);
}

// One coordinate of the unit square that a quad is an image of, as a function of the output's pixel.
struct Gradient {
    double At(int x, int y) const { return (x + 0.5 - origin.x) * per_x + (y + 0.5 - origin.y) * per_y; }

    // Narrows the columns [left, right) of a row to those where the coordinate is within 0 to 1.
    void Narrow(int y, int& left, int& right) const {
        const double at_zero = At(0, y);
        if (per_x == 0) {
            // Of two quads that meet on a row's centre, the lower one has it.
            if (per_y > 0 ? at_zero < 0 || at_zero >= 1 : at_zero <= 0 || at_zero > 1) right = left;
            return;
        }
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

void SampleNearest(const SoftwareTexture& texture, Walk u, Walk v, Row row) {
    const Argb* line = &texture.texels[v.Texel() * texture.width];
    for (Argb& sample : row) {
        sample = line[u.Texel()];
        u.at += u.step;
        if (v.step == 0) continue;
        v.at += v.step;
        line = &texture.texels[v.Texel() * texture.width];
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

void Compose(Row samples, Blend blend, Argb* out) {
    if (blend == Blend::kAdditive) {
        for (size_t i = 0; i < samples.size(); ++i)
            out[i] = AddSaturating(out[i], Mix(0, samples[i], ShareOf(samples[i])));
    } else {
        for (size_t i = 0; i < samples.size(); ++i) out[i] = Mix(out[i], samples[i], ShareOf(samples[i]));
    }
}

// Fills a row of the output's width with what a quad shows there.
class Sampler {
public:
    Sampler(const SoftwareTexture* texture, const Quad& quad)
        : texture_(texture),
          source_(quad.source),
          tint_(Pack(ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b), ToByte(quad.color.a))) {}

    void Fill(const Gradient& across, const Gradient& down, int x, int y, Row row) {
        if (!texture_) return std::fill(row.begin(), row.end(), tint_);
        const Walk u(source_.x, source_.w, texture_->width, across.At(x, y), across.per_x);
        const Walk v(source_.y, source_.h, texture_->height, down.At(x, y), down.per_x);
        const bool one_to_one = std::abs(static_cast<double>(u.step) - kOne) < 8 && v.step == 0;
        const bool linear = texture_->filter == Painter::Filter::kLinear && !one_to_one;
        // An enlarged upright sprite repeats each of its rows.
        const bool upright = !linear && across.per_y == 0 && down.per_x == 0;
        if (upright && std::exchange(line_in_row_, v.Texel()) == v.Texel()) return;
        linear ? SampleLinear(*texture_, u, v, row) : SampleNearest(*texture_, u, v, row);
        if (tint_ == kOpaqueWhite) return;
        for (Argb& sample : row) sample = Multiply(sample, tint_);
    }

private:
    const SoftwareTexture* texture_;
    Rect source_;
    Argb tint_;
    int64_t line_in_row_ = -1;
};

}  // namespace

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
    if (const SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr) {
        size_ = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    }
    output_.assign(static_cast<size_t>(Width()) * Height(), 0);
    row_.resize(Width());
}

void SoftwarePainter::Put(const Texture* texture, const Quad& quad) {
    const Vec2 origin = quad.corners[0], x_axis = quad.corners[1] - origin, y_axis = quad.corners[3] - origin;
    const double area = double{x_axis.x} * y_axis.y - double{x_axis.y} * y_axis.x;
    if (!std::isnormal(area)) return;
    const Gradient across{origin, y_axis.y / area, -y_axis.x / area}, down{origin, -x_axis.y / area, x_axis.x / area};

    Sampler sampler(static_cast<const SoftwareTexture*>(texture), quad);
    const Rect bounds = BoundsOf(quad.corners).Intersection(clip_);
    for (int y = TruncateToInt(bounds.y); y < TruncateToInt(std::ceil(bounds.Far())); ++y) {
        int left = TruncateToInt(clip_.x), right = TruncateToInt(clip_.Right());
        across.Narrow(y, left, right);
        down.Narrow(y, left, right);
        if (left >= right || y >= Height()) continue;
        const Row row(row_.data(), right - left);
        sampler.Fill(across, down, left, y, row);
        Compose(row, quad.blend, &output_[static_cast<size_t>(y) * Width() + left]);
    }
}

Pixels SoftwarePainter::Read() {
    Pixels pixels{Width(), Height(), std::vector<uint8_t>(output_.size() * 4)};
    SDL_ConvertPixels(Width(), Height(), SDL_PIXELFORMAT_RGB888, output_.data(), Width() * 4, SDL_PIXELFORMAT_RGBA32,
                      pixels.rgba.data(), Width() * 4);
    return pixels;
}

void SoftwarePainter::Present() {
    const SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!surface || surface->w != Width() || surface->h != Height()) return;
    SDL_ConvertPixels(Width(), Height(), SDL_PIXELFORMAT_RGB888, output_.data(), Width() * 4, surface->format->format,
                      surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(window_);
}
