#pragma once

#include <string>

// The six tiers, of which 1 is the highest, and the five grades within each.
struct Tier {
    static constexpr int kLowest = 6;

    enum IconSize { kLargeIcon = 1, kMediumIcon, kSmallIcon };

    static bool Exists(int tier) { return tier >= 1 && tier <= kLowest; }

    // These take an unknown tier for the lowest, and an unknown grade for the first.
    static std::string Icon(IconSize size, int tier);
    static std::string Title(int tier, int grade);  // "GOLD Ⅲ"
    static std::string Numeral(int grade);
    static std::string AsciiNumeral(int grade);
};
