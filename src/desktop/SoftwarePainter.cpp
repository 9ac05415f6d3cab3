#include "desktop/SoftwarePainter.h"

#include <SDL.h>

#include "desktop/Png.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <span>
#include <utility>

namespace {

using Row = std::span<Argb>;

// Texture coordinates step in fixed point.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;
// Rows of the output painted together: a band of the widest window fits into a core's own cache.
constexpr int kBandRows = 32;

struct Texels {
    int width = 0, height = 0;
    Painter::Filter filter{};
    std::vector<Argb> argb;
};

// The texels are shared with the quads that are waiting, which may outlive it.
struct SoftwareTexture final : Texture {
    std::shared_ptr<const Texels> texels;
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

// Adds the stretches of a row to those of the quads before.
void FindStretches(Walk u, int width, std::vector<PixelRow::Stretch>& stretches) {
    const size_t first = stretches.size();
    for (int x = 0; x < width; ++x, u.at += u.step) {
        const auto texel = static_cast<int>(u.Texel());
        if (stretches.size() == first || stretches.back().texel != texel) stretches.push_back({texel});
        stretches.back().end = x + 1;
    }
}

void SampleNearest(const Texels& texture, Walk u, Walk v, Row row) {
    for (Argb& sample : row) {
        sample = texture.argb[v.Texel() * texture.width + u.Texel()];
        u.at += u.step;
        v.at += v.step;
    }
}

void SampleLinear(const Texels& texture, Walk u, Walk v, Row row) {
    constexpr int64_t kHalf = 1 << (kFractionBits - 1);
    const auto share = [](const Walk& walk) {
        return static_cast<Argb>((walk.at + kHalf) >> (kFractionBits - 8) & 255);
    };
    for (Argb& sample : row) {
        const auto across = [&](int64_t line) {
            const Argb* texels = &texture.argb[line * texture.width];
            return Mix(texels[u.Texel(-kHalf)], texels[u.Texel(kHalf)], share(u));
        };
        sample = Mix(across(v.Texel(-kHalf)), across(v.Texel(kHalf)), share(v));
        u.at += u.step;
        v.at += v.step;
    }
}

void Prefetch(const Argb* from, const Argb* to) {
    constexpr int kCacheLine = 64 / sizeof(Argb);
    for (; from <= to; from += kCacheLine) __builtin_prefetch(from);
}

// The band's pixels are not wanted again this frame, so they go past the cache.
void StreamCopy(std::span<const Argb> from, Argb* to) {
#ifdef __SSE2__
    size_t i = 0;
    for (; i < from.size() && reinterpret_cast<uintptr_t>(to + i) % 16; ++i) to[i] = from[i];
    for (; i + 4 <= from.size(); i += 4) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(&from[i])));
    }
    for (; i < from.size(); ++i) to[i] = from[i];
    _mm_sfence();
#else
    std::ranges::copy(from, to);
#endif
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

    std::shared_ptr<const Texels> texture;
    Rect source;
    Argb tint;
    Blend blend;
    Gradient across, down;
    int left, right;  // the columns that it may touch, of the clip's
    int top, bottom;  // the rows
    bool upright = false;
    std::pair<size_t, size_t> stretches;  // of those waiting, when upright
};

SoftwarePainter::SoftwarePainter(Vec2 size, SDL_Window* window) : size_(size), window_(window) {}

SoftwarePainter::~SoftwarePainter() = default;

std::unique_ptr<Texture> SoftwarePainter::MakeTexture(const Pixels& pixels, Filter filter) {
    auto texels =
        std::make_shared<Texels>(pixels.width, pixels.height, filter, std::vector<Argb>(pixels.rgba.size() / 4));
    for (const uint8_t* rgba = pixels.rgba.data(); Argb & texel : texels->argb) {
        texel = Pack(rgba[0], rgba[1], rgba[2], rgba[3]);
        rgba += 4;
    }
    auto texture = std::make_unique<SoftwareTexture>();
    texture->texels = std::move(texels);
    return texture;
}

std::unique_ptr<Texture> SoftwarePainter::LoadTexture(const std::filesystem::path& png, bool grey) {
    auto texels = std::make_shared<Texels>();
    texels->filter = Filter::kNearest;
    const bool read = ReadPngInto(png, PixelOrder::kArgbWords, [&](int width, int height) {
        texels->width = width;
        texels->height = height;
        texels->argb.resize(static_cast<size_t>(width) * height);
        return static_cast<void*>(texels->argb.data());
    });
    if (!read || texels->argb.empty()) return nullptr;
    if (grey) {
        for (Argb& texel : texels->argb) {
            const Argb y = GreyOf(texel >> 16 & 255, texel >> 8 & 255, texel & 255);
            texel = (texel & 0xff000000) | y << 16 | y << 8 | y;
        }
    }
    auto texture = std::make_unique<SoftwareTexture>();
    texture->texels = std::move(texels);
    return texture;
}

void SoftwarePainter::Clear() {
    surface_ = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (surface_) size_ = {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    const size_t count = static_cast<size_t>(Width()) * Height();
    const bool direct = surface_ && CanPaintOn(*surface_);
    memory_.resize(direct ? 0 : count);
    output_ = direct ? Row(static_cast<Argb*>(surface_->pixels), count) : Row(memory_);
    waiting_.clear();
    stretches_.clear();
    blank_ = true;
}

void SoftwarePainter::Put(const Texture* texture, const Quad& quad) {
    const Vec2 origin = quad.corners[0], x_axis = quad.corners[1] - origin, y_axis = quad.corners[3] - origin;
    const double area = double{x_axis.x} * y_axis.y - double{x_axis.y} * y_axis.x;
    if (!std::isnormal(area)) return;
    const Rect bounds = BoundsOf(quad.corners).Intersection(clip_);
    const auto& [r, g, b, a] = quad.color;
    Shape shape{.texture = texture ? static_cast<const SoftwareTexture*>(texture)->texels : nullptr,
                .source = quad.source,
                .tint = Pack(ToByte(r), ToByte(g), ToByte(b), ToByte(a)),
                .blend = quad.blend,
                .across = {origin, y_axis.y / area, -y_axis.x / area},
                .down = {origin, -x_axis.y / area, x_axis.x / area},
                .left = TruncateToInt(clip_.x),
                .right = TruncateToInt(clip_.Right()),
                .top = std::max(TruncateToInt(bounds.y), 0),
                .bottom = std::min(TruncateToInt(std::ceil(bounds.Far())), Height())};
    shape.upright = shape.IsUpright() && !shape.IsFiltered();
    if (shape.upright) {
        shape.across.Narrow(shape.top, shape.left, shape.right);
        if (shape.texture && shape.left < shape.right) {
            shape.stretches.first = stretches_.size();
            FindStretches(shape.Across(shape.left, shape.top), shape.right - shape.left, stretches_);
            shape.stretches.second = stretches_.size();
        }
    }
    if (shape.top < shape.bottom && shape.left < shape.right) waiting_.push_back(std::move(shape));
}

void SoftwarePainter::PaintWaiting() {
    if (waiting_.empty() && !blank_) return;
    band_.resize(static_cast<size_t>(Width()) * kBandRows);
    for (int top = 0; top < Height(); top += kBandRows) {
        const int bottom = std::min(top + kBandRows, Height());
        band_top_ = top;
        const size_t pixels = static_cast<size_t>(bottom - top) * Width();
        if (blank_) {
            std::fill_n(band_.begin(), pixels, 0);
        } else {
            std::copy_n(&output_[static_cast<size_t>(top) * Width()], pixels, band_.begin());
        }
        for (const Shape& shape : waiting_) {
            if (shape.bottom <= top || shape.top >= bottom) continue;
            shape.upright ? PutUpright(shape, top, bottom) : PutRowByRow(shape, top, bottom);
        }
        StreamCopy(std::span(band_).first(pixels), &output_[static_cast<size_t>(top) * Width()]);
    }
    waiting_.clear();
    stretches_.clear();
    blank_ = false;
}

// All rows span the same columns, and those that show the same line of the texture are the same.
void SoftwarePainter::PutUpright(const Shape& shape, int top, int bottom) {
    int left = shape.left;
    if (!shape.texture) {
        std::ranges::fill(row_.Begin(shape.right - left), shape.tint);
        row_.Prepare(kOpaqueWhite, shape.blend);
    }
    const std::span all =
        std::span(stretches_).subspan(shape.stretches.first, shape.stretches.second - shape.stretches.first);

    int64_t line_in_row = -1;
    bool clear = false;  // the whole line
    for (int y = std::max(top, shape.top); y < std::min(bottom, shape.bottom); ++y) {
        if (!shape.down.HoldsRow(y)) continue;
        const int64_t line = shape.texture ? shape.Down(shape.left, y).Texel() : -1;
        if (std::exchange(line_in_row, line) != line) {
            const Texels& texture = *shape.texture;
            const Argb* texels = &texture.argb[line * texture.width];
            // Most sprites are clear around their edges: only what lies between the first and the last texel that
            // shows is prepared and put.
            const auto shows = [texels](PixelRow::Stretch stretch) { return texels[stretch.texel] >> 24 != 0; };
            const auto first = std::ranges::find_if(all, shows);
            const auto end =
                std::find_if(std::make_reverse_iterator(all.end()), std::make_reverse_iterator(first), shows).base();
            clear = first == end;
            if (!clear) {
                const int from = first == all.begin() ? 0 : first[-1].end;
                left = shape.left + from;
                row_.Begin(end[-1].end - from);
                row_.Spread(texels, std::span(first, end), from);
                row_.Prepare(shape.tint, shape.blend);
            }
            // The next line is wanted a few rows on: have it on its way from memory.
            const int64_t next =
                std::clamp<int64_t>(line + (shape.down.per_y * shape.source.h < 0 ? -1 : 1), 0, texture.height - 1);
            Prefetch(&texture.argb[next * texture.width + all.front().texel],
                     &texture.argb[next * texture.width + all.back().texel]);
        }
        if (!clear) row_.PutOn(OutputAt(left, y));
    }
}

void SoftwarePainter::PutRowByRow(const Shape& shape, int top, int bottom) {
    const auto sample = shape.IsFiltered() ? SampleLinear : SampleNearest;
    for (int y = std::max(top, shape.top); y < std::min(bottom, shape.bottom); ++y) {
        int left = shape.left, right = shape.right;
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
    PaintWaiting();
    Pixels pixels{Width(), Height(), std::vector<uint8_t>(output_.size() * 4)};
    SDL_ConvertPixels(Width(), Height(), SDL_PIXELFORMAT_RGB888, output_.data(), Width() * 4, SDL_PIXELFORMAT_RGBA32,
                      pixels.rgba.data(), Width() * 4);
    return pixels;
}

void SoftwarePainter::Present() {
    PaintWaiting();
    if (!surface_) return;
    if (!CanPaintOn(*surface_)) {
        SDL_ConvertPixels(Width(), Height(), SDL_PIXELFORMAT_RGB888, output_.data(), Width() * 4,
                          surface_->format->format, surface_->pixels, surface_->pitch);
    }
    SDL_UpdateWindowSurface(window_);
}
