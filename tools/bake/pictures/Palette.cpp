/*
 * Stores named colours and ramps, and translates ink numbers into pixel colours. Colours must be
 * added before a ramp names them, and a ramp before its inks are used.
 */
#include "bake/pictures/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/pictures/Expression.h"

namespace bake {

Rgba Rgba::Over(Rgba below) const {
    // Also covers two fully transparent colours, which would otherwise divide by a total of zero.
    if (a == 255 || below.a == 0) return *this;
    const int showing = below.a * (255 - a) / 255, total = a + showing;
    const auto mix = [&](int top, int bottom) { return static_cast<uint8_t>((top * a + bottom * showing) / total); };
    return {mix(r, below.r), mix(g, below.g), mix(b, below.b), static_cast<uint8_t>(total)};
}

void Palette::AddColor(const std::string& name, const std::string& hex) {
    unsigned rgb = 0;
    // Parsing must stop right after the sixth character, so five or seven hex digits are refused.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16).ptr != hex.data() + 6) {
        throw Mistake(fmt::format("'{}' is not six hex digits", hex));
    }
    colors_[name] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

Ink Palette::AddRamp(const std::vector<std::string>& color_names) {
    auto& ramp = ramps_.emplace_back();
    if (color_names.size() != ramp.size()) throw Mistake("a ramp has seven colours");
    std::ranges::transform(color_names, ramp.begin(), [&](const std::string& name) {
        if (!colors_.contains(name)) throw Mistake(fmt::format("unknown palette colour '{}'", name));
        return colors_[name];
    });
    return kOutline + static_cast<int>(ramps_.size() - 1) * kStride;
}

Ink Palette::FromNumber(double number) const {
    // Ends 40 above the last ramp's base, at 1340 with one ramp; numbers beyond that belong to no
    // ramp.
    const double end = kOutline + (static_cast<double>(ramps_.size()) - 0.6) * kStride;
    if (number < kClear || number > end) throw Mistake(fmt::format("{} is not a colour", number));
    return Shifted(static_cast<Ink>(std::lround(number)), 0);
}

// Ink 1402 is element 5 of the second ramp. The ink must lie within kReach of its base, as Shifted
// ensures.
Rgba Palette::Color(Ink ink) const {
    if (Base(ink) < kOutline) return {.a = 255};
    return ramps_[(Base(ink) - kOutline) / kStride][ink - Base(ink) + kReach];
}

// Stops at the ends of the ramp: 1302 plus 4 tones gives 1303.
Ink Palette::Shifted(Ink ink, int tones) { return std::clamp(ink + tones, Base(ink) - kReach, Base(ink) + kReach); }

}  // namespace bake
