/*
 * Turns one row of source texels into finished output pixels and then blends that row onto output
 * lines. Begin sets the width, the caller or Spread fills the pixels, Prepare tints them and sorts
 * them into runs by how they must be drawn, and PutOn carries out the runs. The calls must come in
 * that order, since each works on what the one before left in pixels_ and runs_.
 */
#include "desktop/PixelRow.h"

#include <algorithm>
#include <cstring>

// The oldest 64-bit PCs cannot multiply four pixels at once, let alone eight. The loader picks a version.
#ifdef __x86_64__
#define VECTORISED [[gnu::target_clones("avx2", "default")]]
#else
#define VECTORISED
#endif

namespace {

// Must be even, as WayOf loads pixels in pairs.
constexpr size_t kBlock = 16;
constexpr int kPixelsAStore = 4;

// Stretches an alpha of 0 to 255 into a share of 0 to 256 by adding its top bit: 0 stays 0, 128
// gives 129 and 255 gives 256, so an opaque pixel replaces the old one exactly.
Argb ShareOf(Argb color) { return (color >> 24) + (color >> 31); }

// Adding 255 before the shift keeps white neutral: 255 * 128 + 255 is 32895, and >> 8 gives 128
// again.
Argb Multiply(Argb a, Argb b) {
    const auto channel = [=](int shift) { return ((a >> shift & 255) * (b >> shift & 255) + 255) >> 8 << shift; };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

// Each channel stops at 255, so 200 + 100 cannot carry into its neighbour. The top byte of the
// result is 0.
Argb AddSaturating(Argb a, Argb b) {
    const auto channel = [=](int shift) { return std::min((a >> shift & 255) + (b >> shift & 255), 255u) << shift; };
    return channel(0) | channel(8) | channel(16);
}

VECTORISED void Tint(std::span<Argb> pixels, Argb tint) {
    for (Argb& pixel : pixels) pixel = Multiply(pixel, tint);
}

inline void MixInto(std::span<const Argb> pixels, Argb* __restrict out) {
    for (size_t i = 0; i < pixels.size(); ++i) out[i] = Mix(out[i], pixels[i], ShareOf(pixels[i]));
}

// Mixing from 0 scales a pixel by its own alpha before it is added.
inline void AddInto(std::span<const Argb> pixels, Argb* __restrict out) {
    for (size_t i = 0; i < pixels.size(); ++i) out[i] = AddSaturating(out[i], Mix(0, pixels[i], ShareOf(pixels[i])));
}

}  // namespace

// The spare pixels past the width take the overrun of Spread's last store. Old contents are not
// cleared, so the whole width has to be filled.
std::span<Argb> PixelRow::Begin(int width) {
    if (std::ssize(room_) < width + kPixelsAStore) room_.resize(width + kPixelsAStore);
    return pixels_ = std::span(room_).first(width);
}

void PixelRow::Spread(const Argb* line, std::span<const Stretch> stretches, int from, int until) {
    Argb* const row = room_.data();
    const int first = stretches.front().texel;
    // As many stretches as pixels, over texels that run on without a gap, means the line can be
    // copied as it is.
    const bool one_to_one =
        stretches.size() == pixels_.size() && stretches.back().texel - first + 1 == std::ssize(stretches);
    if (one_to_one) {
        std::copy_n(line + first, pixels_.size(), row);
        return;
    }
    // What a store writes too much, the next stretch covers.
    for (int x = 0; const auto [texel, end] : stretches) {
        const Argb color = line[texel];
        // With from 1 and until 6, stretches ending at 3 and 7 stop at columns 2 and 5 of the row.
        const int stop = std::min(end, until) - from;
        do {
            std::fill_n(row + x, kPixelsAStore, color);
        } while ((x += kPixelsAStore) < stop);
        x = stop;
    }
}

// Two pixels at a time.
inline PixelRow::Way PixelRow::WayOf(const Argb* block, Way blending) {
    constexpr uint64_t kAlphas = 0xff000000'ff000000;
    uint64_t in_all = kAlphas, in_any = 0;
    for (size_t i = 0; i < kBlock; i += 2) {
        uint64_t pair;
        std::memcpy(&pair, block + i, sizeof pair);
        in_all &= pair;
        in_any |= pair;
    }
    if ((in_any & kAlphas) == 0) return Way::kSkip;
    // An opaque block can be copied when mixing, but an additive one must still be added.
    return blending == Way::kMix && in_all == kAlphas ? Way::kCopy : blending;
}

// Tints in place, so a second call on the same fill would tint twice. The tint comes before the
// sorting because its alpha can make opaque blocks translucent.
void PixelRow::Prepare(Argb tint, Blend blend) {
    if (tint != kOpaqueWhite) Tint(pixels_, tint);
    const Way blending = blend == Blend::kAdditive ? Way::kAdd : Way::kMix;
    runs_.clear();
    for (size_t start = 0; start < pixels_.size(); start += kBlock) {
        const size_t end = std::min(start + kBlock, pixels_.size());
        // WayOf reads a full block, so a shorter tail keeps the general way. An opaque row of 40
        // pixels to be mixed becomes a copy of [0, 32) and a mix of [32, 40).
        const Way way = end - start == kBlock ? WayOf(&pixels_[start], blending) : blending;
        if (runs_.empty() || runs_.back().way != way) runs_.push_back({start, end, way});
        runs_.back().end = end;
    }
}

VECTORISED void PixelRow::PutOn(Argb* out) const {
    for (const auto& [start, end, way] : runs_) {
        const auto run = pixels_.subspan(start, end - start);
        if (way == Way::kCopy) std::copy(run.begin(), run.end(), out + start);
        if (way == Way::kMix) MixInto(run, out + start);
        if (way == Way::kAdd) AddInto(run, out + start);
    }
}
