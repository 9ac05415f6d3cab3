#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bake {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    Rgba Over(Rgba below) const;
    bool operator==(const Rgba&) const = default;
};

// A tone of a ramp, as one number: adding 1 gives the next lighter tone, so sources can calculate with colours.
using Ink = int;

class Palette {
public:
    static constexpr int kReach = 3;  // tones on each side of a ramp's base
    static constexpr int kStride = 100;
    static constexpr Ink kClear = 1000, kDarken = 1100, kLighten = 1200;
    static constexpr Ink kOutline = 1300;  // the first ramp's base

    void AddColor(const std::string& name, const std::string& hex);
    Ink AddRamp(const std::vector<std::string>& color_names);

    Ink FromNumber(double number) const;
    Rgba Color(Ink ink) const;
    static Ink Base(Ink ink) { return (ink + kStride / 2) / kStride * kStride; }
    static Ink Shifted(Ink ink, int tones);

private:
    std::map<std::string, Rgba> colors_;
    std::vector<std::array<Rgba, 2 * kReach + 1>> ramps_;
};

}  // namespace bake
