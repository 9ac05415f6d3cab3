#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Canvas.h"

using Argb = uint32_t;

inline constexpr Argb kOpaqueWhite = 0xffffffff;

inline Argb Pack(Argb r, Argb g, Argb b, Argb a) { return a << 24 | r << 16 | g << 8 | b; }

// `share` of `to` is 0 to 256. Two channels at a time.
inline Argb Mix(Argb from, Argb to, Argb share) {
    constexpr Argb kEvenBytes = 0x00ff00ff;
    const auto even = [share](Argb a, Argb b) {
        return (a & kEvenBytes) * 256 + ((b & kEvenBytes) - (a & kEvenBytes)) * share;
    };
    return (even(from, to) >> 8 & kEvenBytes) | (even(from >> 8, to >> 8) & ~kEvenBytes);
}

// What a quad shows in one row of the output. An enlarged sprite repeats its rows, and most of it is either
// clear or opaque, so a row is prepared once and then only copied where it can be.
class PixelRow {
public:
    // The pixels from the end of the last stretch to `end` all show one texel of a line.
    struct Stretch {
        int texel, end;
    };

    // Begins a row, for the caller or for Spread to fill.
    std::span<Argb> Begin(int width);
    // Fills the row with the columns [from, until) of the stretches, of which the first takes in `from`.
    void Spread(const Argb* line, std::span<const Stretch> stretches, int from, int until);
    void Prepare(Argb tint, Blend blend);
    void PutOn(Argb* out) const;

private:
    enum class Way { kSkip, kCopy, kMix, kAdd };
    struct Run {
        size_t start, end;
        Way way;
    };

    static Way WayOf(const Argb* block, Way blending);

    std::vector<Argb> room_;
    std::span<Argb> pixels_;
    std::vector<Run> runs_;
};
