#include "desktop/SoftwarePainter.h"

#include <SDL.h>

#include "desktop/Png.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <numeric>
#include <optional>
#include <span>
#include <utility>

namespace {

using Row = std::span<Argb>;

// Texture coordinates step in fixed point.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;
// Rows of the output painted together: a band of the widest window fits into a core's own cache.
constexpr int kBandRows = 32;

// Cells of a band's rows and this many columns are painted only from the last quad that hides all of them.
constexpr int kCellColumns = 64;
// Runs of opaque texels shorter than this are not worth looking up: few sprites are enlarged so much.
constexpr int kShortestOpaqueRun = 4;

struct Texels {
    // Texels [first, end) of a line where every one is opaque.
    struct Run {
        uint16_t first, end;
    };

    Texels(int width, int height, Painter::Filter filter, std::vector<Argb> argb)
        : width(width), height(height), filter(filter), argb(std::move(argb)) {
        FindOpaqueRuns();
    }

    // Whether the texels from `first` to `last` of the lines from `top` to `bottom` are all opaque.
    bool Opaque(int64_t top, int64_t bottom, int first, int last) const {
        if (opaque_lines.empty()) return false;
        for (int64_t line = top; line <= bottom; ++line) {
            const auto runs =
                std::span(opaque_runs).subspan(opaque_lines[line], opaque_lines[line + 1] - opaque_lines[line]);
            const auto run = std::ranges::partition_point(runs, [first](Run run) { return run.end <= first; });
            if (run == runs.end() || run->first > first || run->end <= last) return false;
        }
        return true;
    }

    void FindOpaqueRuns() {
        if (width > UINT16_MAX) return;
        opaque_lines.reserve(static_cast<size_t>(height) + 1);
        for (int line = 0; line < height; ++line) {
            opaque_lines.push_back(static_cast<uint32_t>(opaque_runs.size()));
            const Argb* texels = &argb[static_cast<size_t>(line) * width];
            for (int x = 0; x < width;) {
                if (texels[x] >> 24 != 255) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < width && texels[x] >> 24 == 255) ++x;
                if (x - first >= kShortestOpaqueRun) {
                    opaque_runs.push_back({static_cast<uint16_t>(first), static_cast<uint16_t>(x)});
                }
            }
        }
        opaque_lines.push_back(static_cast<uint32_t>(opaque_runs.size()));
        if (opaque_runs.empty()) opaque_lines = std::vector<uint32_t>();
        opaque_runs.shrink_to_fit();
    }

    int width = 0, height = 0;
    Painter::Filter filter{};
    std::vector<Argb> argb;
    // Where each line's runs begin in `opaque_runs`, and where the last one's end. None where no run is.
    std::vector<uint32_t> opaque_lines;
    std::vector<Run> opaque_runs;
};

// The texels are shared with the quads that are waiting, which may outlive it.
struct SoftwareTexture final : Texture {
    std::shared_ptr<const Texels> texels;
};

// One coordinate of the unit square that a quad is an image of, as a function of the output's pixel.
struct Gradient {
    double At(int x, int y) const { return (x + 0.5 - origin.x) * per_x + (y + 0.5 - origin.y) * per_y; }

    // Where it does not change along a row. Of two quads that meet on a row's centre, the lower one has it.
    bool HoldsRow(int y) const { return Holds(At(0, y)); }
    // Where it does not change along a row, at any of its pixels.
    bool Holds(double at) const { return per_y > 0 ? at >= 0 && at < 1 : at > 0 && at <= 1; }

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
        : at(At(start, length, share)),
          step(TruncateToInt(share_per_pixel * length * kOne)),
          first(std::clamp(TruncateToInt(start), 0, texture_size - 1)),
          last(std::clamp<int64_t>(TruncateToInt(std::ceil(start + length)) - 1, first, texture_size - 1)) {}

    int64_t Texel(int64_t offset = 0) const { return std::clamp((at + offset) >> kFractionBits, first, last); }

    static int64_t At(float start, float length, double share) {
        return TruncateToLong((start + share * length) * kOne);
    }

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
    std::vector<Argb> argb(pixels.rgba.size() / 4);
    for (const uint8_t* rgba = pixels.rgba.data(); Argb & texel : argb) {
        texel = Pack(rgba[0], rgba[1], rgba[2], rgba[3]);
        rgba += 4;
    }
    auto texture = std::make_unique<SoftwareTexture>();
    texture->texels = std::make_shared<const Texels>(pixels.width, pixels.height, filter, std::move(argb));
    return texture;
}

std::unique_ptr<Texture> SoftwarePainter::LoadTexture(const std::filesystem::path& png, bool grey) {
    int width = 0, height = 0;
    std::vector<Argb> argb;
    const bool read = ReadPngInto(png, PixelOrder::kArgbWords, [&](int png_width, int png_height) {
        width = png_width;
        height = png_height;
        argb.resize(static_cast<size_t>(width) * height);
        return static_cast<void*>(argb.data());
    });
    if (!read || argb.empty()) return nullptr;
    if (grey) {
        for (Argb& texel : argb) {
            const Argb y = GreyOf(texel >> 16 & 255, texel >> 8 & 255, texel & 255);
            texel = (texel & 0xff000000) | y << 16 | y << 8 | y;
        }
    }
    auto texture = std::make_unique<SoftwareTexture>();
    texture->texels = std::make_shared<const Texels>(width, height, Filter::kNearest, std::move(argb));
    return texture;
}

SoftwarePainter::TexelsView SoftwarePainter::TexelsOf(const Texture& texture) {
    const Texels& texels = *static_cast<const SoftwareTexture&>(texture).texels;
    return {texels.width, texels.height, texels.filter, texels.argb};
}

void SoftwarePainter::Clear() {
    surface_ = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (surface_) size_ = {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    const size_t count = static_cast<size_t>(Width()) * Height();
    const bool direct = surface_ && CanPaintOn(*surface_);
    memory_.resize(direct ? 0 : count);
    output_ = direct ? Row(static_cast<Argb*>(surface_->pixels), count) : Row(memory_);
    waiting_.clear();
    hiding_.clear();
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
    if (shape.top >= shape.bottom || shape.left >= shape.right) return;
    // Normal, upright, of opaque colour, with texels of which some are opaque, and at least as wide as the narrowest
    // cell, the last: it may hide what lies below.
    const int narrowest = Width() - (Width() - 1) / kCellColumns * kCellColumns;
    if (shape.upright && shape.blend == Blend::kNormal && shape.tint >> 24 == 255 &&
        (!shape.texture || !shape.texture->opaque_lines.empty()) && shape.right - shape.left >= narrowest) {
        hiding_.push_back(waiting_.size());
    }
    waiting_.push_back(std::move(shape));
}

void SoftwarePainter::PaintWaiting() {
    if (waiting_.empty() && !blank_) return;
    band_.resize(static_cast<size_t>(Width()) * kBandRows);
    cells_hidden_ = 0;
    // The quads of each band, in their order, so that no band looks at all of them.
    const int bands = (Height() + kBandRows - 1) / kBandRows;
    band_starts_.assign(static_cast<size_t>(bands) + 1, 0);
    for (const Shape& shape : waiting_) {
        for (int band = shape.top / kBandRows; band <= (shape.bottom - 1) / kBandRows; ++band) ++band_starts_[band + 1];
    }
    std::partial_sum(band_starts_.begin(), band_starts_.end(), band_starts_.begin());
    in_bands_.resize(band_starts_.back());
    band_ends_.assign(band_starts_.begin(), band_starts_.end() - 1);
    for (uint32_t i = 0; i < waiting_.size(); ++i) {
        for (int band = waiting_[i].top / kBandRows; band <= (waiting_[i].bottom - 1) / kBandRows; ++band) {
            in_bands_[band_ends_[band]++] = i;
        }
    }
    for (int top = 0; top < Height(); top += kBandRows) {
        const int bottom = std::min(top + kBandRows, Height());
        band_top_ = top;
        const size_t pixels = static_cast<size_t>(bottom - top) * Width();
        const bool hidden = cull_ && FindHiding(top, bottom);
        if (!blank_) {
            std::copy_n(&output_[static_cast<size_t>(top) * Width()], pixels, band_.begin());
        } else if (!hidden) {
            std::fill_n(band_.begin(), pixels, 0);
        } else {
            ClearShownCells(top, bottom);
        }
        const int band = top / kBandRows;
        for (const uint32_t i :
             std::span(in_bands_).subspan(band_starts_[band], band_ends_[band] - band_starts_[band])) {
            const Shape& shape = waiting_[i];
            if (hidden) {
                FindShown(shape, i);
            } else {
                shown_.assign(1, {shape.left, shape.right});
            }
            // Each stretch of columns on its own, so that nothing hidden is prepared either.
            for (const auto& [from, to] : shown_) {
                shape.upright ? PutUpright(shape, top, bottom, from, to) : PutRowByRow(shape, top, bottom, from, to);
            }
        }
        StreamCopy(std::span(band_).first(pixels), &output_[static_cast<size_t>(top) * Width()]);
    }
    waiting_.clear();
    hiding_.clear();
    stretches_.clear();
    blank_ = false;
}

int SoftwarePainter::CellEnd(int cell) const { return std::min((cell + 1) * kCellColumns, Width()); }

// Looks from the last quad down for the first that hides each cell of the band entirely, and tells whether any does.
bool SoftwarePainter::FindHiding(int top, int bottom) {
    const int cells = (Width() + kCellColumns - 1) / kCellColumns;
    hidden_by_.assign(cells, -1);
    int open = cells;
    for (auto i = hiding_.rbegin(); i != hiding_.rend() && open > 0; ++i) {
        const Shape& shape = waiting_[*i];
        if (shape.top > top || shape.bottom < bottom || !shape.down.HoldsRow(top) || !shape.down.HoldsRow(bottom - 1)) {
            continue;
        }
        const std::span all =
            std::span(stretches_).subspan(shape.stretches.first, shape.stretches.second - shape.stretches.first);
        const auto texel_at = [&](int x) {
            return std::ranges::partition_point(all, [x](PixelRow::Stretch stretch) { return stretch.end <= x; })
                ->texel;
        };
        int64_t first_line = 0, last_line = 0;
        if (shape.texture) {
            std::tie(first_line, last_line) =
                std::minmax({shape.Down(shape.left, top).Texel(), shape.Down(shape.left, bottom - 1).Texel()});
        }
        for (int cell = (shape.left + kCellColumns - 1) / kCellColumns; cell < cells && CellEnd(cell) <= shape.right;
             ++cell) {
            if (hidden_by_[cell] >= 0) continue;
            if (shape.texture) {
                const auto [first, last] =
                    std::minmax({texel_at(cell * kCellColumns - shape.left), texel_at(CellEnd(cell) - 1 - shape.left)});
                if (!shape.texture->Opaque(first_line, last_line, first, last)) continue;
            }
            hidden_by_[cell] = static_cast<int>(*i);
            --open;
        }
    }
    cells_hidden_ += cells - open;
    return open < cells;
}

void SoftwarePainter::ClearShownCells(int top, int bottom) {
    const int cells = static_cast<int>(hidden_by_.size());
    for (int cell = 0; cell < cells;) {
        if (hidden_by_[cell] >= 0) {
            ++cell;
            continue;
        }
        const int left = cell * kCellColumns;
        while (cell < cells && hidden_by_[cell] < 0) ++cell;
        for (int y = top; y < bottom; ++y) std::fill_n(OutputAt(left, y), CellEnd(cell - 1) - left, 0);
    }
}

// The columns of a quad that no later quad hides, within the band.
void SoftwarePainter::FindShown(const Shape& shape, size_t index) {
    shown_.clear();
    for (int cell = shape.left / kCellColumns; cell * kCellColumns < shape.right; ++cell) {
        if (hidden_by_[cell] > static_cast<int>(index)) continue;
        const int from = std::max(cell * kCellColumns, shape.left), to = std::min(CellEnd(cell), shape.right);
        if (!shown_.empty() && shown_.back().second == from) {
            shown_.back().second = to;
        } else {
            shown_.emplace_back(from, to);
        }
    }
}

// All rows span the same columns, and those that show the same line of the texture are the same.
void SoftwarePainter::PutUpright(const Shape& shape, int top, int bottom, int shown_left, int shown_right) {
    // Columns counted from the shape's left.
    const int shown_from = shown_left - shape.left, shown_to = shown_right - shape.left;
    int left = shown_left;
    if (!shape.texture) {
        std::ranges::fill(row_.Begin(shown_to - shown_from), shape.tint);
        row_.Prepare(kOpaqueWhite, shape.blend);
    }
    // Only the stretches that meet the columns shown.
    const std::span stretches =
        std::span(stretches_).subspan(shape.stretches.first, shape.stretches.second - shape.stretches.first);
    const auto all_begin =
        std::ranges::partition_point(stretches, [&](PixelRow::Stretch stretch) { return stretch.end <= shown_from; });
    const auto all_end =
        std::ranges::partition_point(stretches, [&](PixelRow::Stretch stretch) { return stretch.end < shown_to; });
    const std::span all(all_begin, shape.texture ? all_end + 1 : all_end);

    int64_t line_in_row = -1;
    bool clear = false;  // the whole line
    // Its ends are found once; only where it is changes from row to row.
    std::optional<Walk> down;
    if (shape.texture) down.emplace(shape.Down(shape.left, std::max(top, shape.top)));
    for (int y = std::max(top, shape.top); y < std::min(bottom, shape.bottom); ++y) {
        // Along the row it does not change, so that it is the same at the shape's left as at the window's.
        const double share = shape.down.At(shape.left, y);
        if (!shape.down.Holds(share)) continue;
        int64_t line = -1;
        if (down) {
            down->at = Walk::At(shape.source.y, shape.source.h, share);
            line = down->Texel();
        }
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
                const int from = first == all.begin() ? shown_from : first[-1].end;
                const int until = std::min(end[-1].end, shown_to);
                left = shape.left + from;
                row_.Begin(until - from);
                row_.Spread(texels, std::span(first, end), from, until);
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

void SoftwarePainter::PutRowByRow(const Shape& shape, int top, int bottom, int shown_left, int shown_right) {
    const auto sample = shape.IsFiltered() ? SampleLinear : SampleNearest;
    for (int y = std::max(top, shape.top); y < std::min(bottom, shape.bottom); ++y) {
        int left = shape.left, right = shape.right;
        shape.across.Narrow(y, left, right);
        shape.down.Narrow(y, left, right);
        const int from = std::max(left, shown_left), to = std::min(right, shown_right);
        if (from >= to) continue;
        const Row row = row_.Begin(to - from);
        if (shape.texture) {
            // Walked from the row's first column, as if all of it were painted, so that every texel is the same.
            Walk across = shape.Across(left, y), down = shape.Down(left, y);
            across.at += int64_t{from - left} * across.step;
            down.at += int64_t{from - left} * down.step;
            sample(*shape.texture, across, down, row);
        } else {
            std::ranges::fill(row, kOpaqueWhite);
        }
        row_.Prepare(shape.tint, shape.blend);
        row_.PutOn(OutputAt(from, y));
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
