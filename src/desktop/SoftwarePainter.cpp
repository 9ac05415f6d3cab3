#include "desktop/SoftwarePainter.h"

#include <SDL.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <bit>
#include <cmath>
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
static_assert(kBandRows % KeptPicture::kCellRows == 0, "a band holds whole rows of cells");

struct Texels {
    // The texels from the first to the last that show, of each stretch of a line where none is clear.
    const std::vector<std::pair<int, int>>& Shown(int64_t line) const {
        if (shown.empty()) shown.resize(static_cast<size_t>(height));
        auto& [found, runs] = shown[line];
        for (int x = 0; !found && x < width; ++x) {
            if (argb[line * width + x] >> 24 == 0) continue;
            if (runs.empty() || runs.back().second != x - 1) runs.emplace_back(x, x);
            runs.back().second = x;
        }
        found = true;
        return runs;
    }

    int width = 0, height = 0;
    Painter::Filter filter{};
    std::vector<Argb> argb;
    // Found when first wanted, for the quads that move.
    mutable std::vector<std::pair<bool, std::vector<std::pair<int, int>>>> shown;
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
    int left, right;              // the columns that it may touch, of the clip's
    int top, bottom;              // the rows
    int reach_left, reach_right;  // the columns that it does touch, or a few more
    uint64_t cells = 0;           // of the kept picture, in which they lie
    bool upright = false;
    // Of those waiting, when upright and found: most quads of a frame lie wholly in the kept picture.
    mutable std::optional<std::pair<size_t, size_t>> stretches;
};

namespace {

uint64_t Pair(auto high, auto low) {
    return uint64_t{std::bit_cast<uint32_t>(high)} << 32 | std::bit_cast<uint32_t>(low);
}

}  // namespace

KeptPicture::Look SoftwarePainter::LookOf(const Shape& shape) {
    const auto& [across, down] = std::tie(shape.across, shape.down);
    return {reinterpret_cast<uintptr_t>(shape.texture.get()),
            Pair(shape.source.x, shape.source.y),
            Pair(shape.source.w, shape.source.h),
            Pair(shape.tint, static_cast<uint32_t>(shape.blend)),
            Pair(across.origin.x, across.origin.y),
            std::bit_cast<uint64_t>(across.per_x),
            std::bit_cast<uint64_t>(across.per_y),
            std::bit_cast<uint64_t>(down.per_x),
            std::bit_cast<uint64_t>(down.per_y),
            Pair(down.origin.x, down.origin.y),
            Pair(shape.left, shape.right),
            Pair(shape.top, shape.bottom)};
}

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

void SoftwarePainter::Clear() {
    surface_ = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (surface_) size_ = {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    const size_t count = static_cast<size_t>(Width()) * Height();
    const bool direct = surface_ && CanPaintOn(*surface_);
    memory_.resize(direct ? 0 : count);
    output_ = direct ? Row(static_cast<Argb*>(surface_->pixels), count) : Row(memory_);
    waiting_.clear();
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
    }
    // A pixel is covered when its centre is, so a column beyond the bounds on either side is enough.
    shape.reach_left = std::max(shape.left, TruncateToInt(std::floor(bounds.x)) - 1);
    shape.reach_right = std::min(shape.right, TruncateToInt(std::ceil(bounds.Right())) + 1);
    if (shape.reach_left >= shape.reach_right) {
        shape.reach_left = shape.left;
        shape.reach_right = shape.right;
    }
    if (shape.top < shape.bottom && shape.left < shape.right) waiting_.push_back(std::move(shape));
}

// Cells of the kept picture for each waiting quad: for one that has moved, those in which it shows.
void SoftwarePainter::SortOutStill() {
    parts_.clear();
    for (const Shape& shape : waiting_) {
        parts_.push_back({LookOf(shape), shape.reach_left, shape.reach_right, shape.top, shape.bottom});
    }
    const auto cover = [this](size_t part, int row) { return CellsShown(waiting_[part], row); };
    // Whatever the picture holds is among the quads of this frame, when any of it is renewed.
    if (kept_.Sort(parts_, Width(), Height(), cover)) {
        kept_textures_.clear();
        for (const Shape& shape : waiting_) kept_textures_.push_back(shape.texture);
    }
    parts_in_row_.resize(static_cast<size_t>((Height() + KeptPicture::kCellRows - 1) / KeptPicture::kCellRows));
    for (auto& row : parts_in_row_) row.clear();
    for (uint32_t i = 0; i < waiting_.size(); ++i) {
        Shape& shape = waiting_[i];
        shape.cells = kept_.CellsOf(shape.reach_left, shape.reach_right);
        for (int row = shape.top / KeptPicture::kCellRows; row <= (shape.bottom - 1) / KeptPicture::kCellRows; ++row) {
            parts_in_row_[row].push_back(i);
        }
    }
}

// Worth finding out for a wide sprite that shows little of itself, such as clouds in a row.
uint64_t SoftwarePainter::CellsShown(const Shape& shape, int cell_row) {
    constexpr int kNarrow = 8;  // cells
    const uint64_t bounds = kept_.CellsOf(shape.reach_left, shape.reach_right);
    if (!shape.upright || !shape.texture || std::popcount(bounds) <= kNarrow) return bounds;
    const Texels& texture = *shape.texture;
    const auto all = StretchesOf(shape);
    uint64_t shown = 0;
    int64_t line_seen = -1;
    const int top = cell_row * KeptPicture::kCellRows;
    for (int y = std::max(shape.top, top); y < std::min(shape.bottom, top + KeptPicture::kCellRows); ++y) {
        if (!shape.down.HoldsRow(y)) continue;
        const int64_t line = shape.Down(shape.left, y).Texel();
        if (std::exchange(line_seen, line) == line) continue;
        // The stretches that show one run of texels lie side by side, since the texels of a row rise or fall.
        const bool rising = all.front().texel <= all.back().texel;
        const auto& runs = texture.Shown(line);
        const int lowest = std::min(all.front().texel, all.back().texel);
        const int highest = std::max(all.front().texel, all.back().texel);
        const auto from = std::ranges::partition_point(runs, [&](auto run) { return run.second < lowest; });
        for (const auto& [first_texel, last_texel] : std::span(from, runs.end())) {
            if (first_texel > highest) break;
            const auto first = std::ranges::partition_point(all, [&](PixelRow::Stretch stretch) {
                return rising ? stretch.texel < first_texel : stretch.texel > last_texel;
            });
            const auto end = std::ranges::partition_point(all, [&](PixelRow::Stretch stretch) {
                return rising ? stretch.texel <= last_texel : stretch.texel >= first_texel;
            });
            if (first >= end) continue;
            const int start = first == all.begin() ? 0 : first[-1].end;
            shown |= kept_.CellsOf(shape.left + start, shape.left + end[-1].end);
        }
        if (shown == bounds) break;
    }
    return shown;
}

void SoftwarePainter::PaintWaiting() {
    if (waiting_.empty() && !blank_) return;
    const bool keeping = keep_still_ && blank_;
    if (keeping) SortOutStill();
    band_.resize(static_cast<size_t>(Width()) * kBandRows);
    for (int top = 0; top < Height(); top += kBandRows) {
        const int bottom = std::min(top + kBandRows, Height());
        band_top_ = top;
        const size_t pixels = static_cast<size_t>(bottom - top) * Width();
        if (keeping) {
            PaintOverPicture(top, bottom);
        } else {
            if (blank_) {
                std::fill_n(band_.begin(), pixels, 0);
            } else {
                std::copy_n(&output_[static_cast<size_t>(top) * Width()], pixels, band_.begin());
            }
            for (const Shape& shape : waiting_) PutInBand(shape, top, bottom, shape.left, shape.right);
        }
        StreamCopy(std::span(band_).first(pixels), &output_[static_cast<size_t>(top) * Width()]);
    }
    waiting_.clear();
    stretches_.clear();
    blank_ = false;
}

// Columns [from, to) of the band only.
void SoftwarePainter::PutInBand(const Shape& shape, int top, int bottom, int from, int to) {
    if (shape.bottom <= top || shape.top >= bottom) return;
    shape.upright ? PutUpright(shape, top, bottom, from, to) : PutRowByRow(shape, top, bottom, from, to);
}

// Cells that are painted anew are painted from the start to what the picture keeps of them, and then kept.
void SoftwarePainter::PaintOverPicture(int top, int bottom) {
    const size_t pixels = static_cast<size_t>(bottom - top) * Width();
    bool blanked = false;
    for (int row = top; row < bottom; row += KeptPicture::kCellRows) {
        const uint64_t renewed = kept_.Renewed(row / KeptPicture::kCellRows);
        if (!renewed) continue;
        if (!std::exchange(blanked, true)) std::fill_n(band_.begin(), pixels, 0);
        const int row_bottom = std::min(row + KeptPicture::kCellRows, bottom);
        PutInCells(row, row_bottom, [renewed](uint64_t over) { return renewed & ~over; });
        ForEachRun(renewed, [&](int from, int to) {
            for (int y = row; y < row_bottom; ++y) std::copy_n(OutputAt(from, y), to - from, kept_.Row(y) + from);
        });
    }
    std::copy_n(kept_.Row(top), pixels, band_.begin());
    for (int row = top; row < bottom; row += KeptPicture::kCellRows) {
        PutInCells(row, std::min(row + KeptPicture::kCellRows, bottom), [](uint64_t over) { return over; });
    }
}

// Of one row of cells. `which` chooses cells from those in which the quads that come up are painted over the picture.
template <class Which>
void SoftwarePainter::PutInCells(int top, int bottom, Which which) {
    const std::span starts = kept_.Starts(top / KeptPicture::kCellRows);
    auto next = starts.begin();
    uint64_t over = 0;
    for (const uint32_t i : parts_in_row_[top / KeptPicture::kCellRows]) {
        for (; next != starts.end() && next->part <= i; ++next) over |= uint64_t{1} << next->cell;
        const Shape& shape = waiting_[i];
        ForEachRun(which(over) & shape.cells, [&](int from, int to) {
            from = std::max(from, shape.left);
            to = std::min(to, shape.right);
            if (from < to) PutInBand(shape, top, bottom, from, to);
        });
    }
}

// Calls `run` with the columns [from, to) of each run of cells, clipped to the output.
template <class Run>
void SoftwarePainter::ForEachRun(uint64_t cells, Run run) const {
    const int width = kept_.CellWidth();
    while (cells) {
        const int first = std::countr_zero(cells);
        const int count = std::countr_one(cells >> first);
        run(first * width, std::min((first + count) * width, Width()));
        cells = count + first >= KeptPicture::kCellsInARow ? 0 : cells & ~(((uint64_t{1} << count) - 1) << first);
    }
}

// Finding them adds to those of the frame: a span of them lasts until the next is asked for.
std::span<const PixelRow::Stretch> SoftwarePainter::StretchesOf(const Shape& shape) {
    if (!shape.upright || !shape.texture) return {};
    if (!shape.stretches) {
        const size_t first = stretches_.size();
        FindStretches(shape.Across(shape.left, shape.top), shape.right - shape.left, stretches_);
        shape.stretches = {first, stretches_.size()};
    }
    const auto [first, end] = *shape.stretches;
    return std::span(stretches_).subspan(first, end - first);
}

// All rows span the same columns, and those that show the same line of the texture are the same.
void SoftwarePainter::PutUpright(const Shape& shape, int top, int bottom, int from, int to) {
    int left = from;
    if (!shape.texture) {
        std::ranges::fill(row_.Begin(to - from), shape.tint);
        row_.Prepare(kOpaqueWhite, shape.blend);
    }
    // Of the stretches, from the one that holds the column `from` to the one that holds `to - 1`.
    const auto every = StretchesOf(shape);
    const int skipped = from - shape.left, until = to - shape.left;
    const auto all =
        std::span(std::ranges::partition_point(every, [&](auto stretch) { return stretch.end <= skipped; }),
                  std::ranges::partition_point(every, [&](auto stretch) { return stretch.end < until; }) +
                      (shape.texture ? 1 : 0));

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
                const int start = first == all.begin() ? skipped : first[-1].end;
                left = shape.left + start;
                row_.Begin(std::min(end[-1].end, until) - start);
                row_.Spread(texels, std::span(first, end), start, until);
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

// A walk starts where the quad's row does, wherever the columns begin, so that it steps to the same texels.
void SoftwarePainter::PutRowByRow(const Shape& shape, int top, int bottom, int from, int to) {
    const auto sample = shape.IsFiltered() ? SampleLinear : SampleNearest;
    for (int y = std::max(top, shape.top); y < std::min(bottom, shape.bottom); ++y) {
        int left = shape.left, right = shape.right;
        shape.across.Narrow(y, left, right);
        shape.down.Narrow(y, left, right);
        const int start = std::max(left, from), end = std::min(right, to);
        if (start >= end) continue;
        const Row row = row_.Begin(end - start);
        if (shape.texture) {
            Walk across = shape.Across(left, y), down = shape.Down(left, y);
            across.at += across.step * (start - left);
            down.at += down.step * (start - left);
            sample(*shape.texture, across, down, row);
        } else {
            std::ranges::fill(row, kOpaqueWhite);
        }
        row_.Prepare(shape.tint, shape.blend);
        row_.PutOn(OutputAt(start, y));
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
