/*
 * Turns tier and grade numbers into icon names and titles, replacing unknown values so that the
 * table lookups stay in range.
 */
#include "game/champs/Tier.h"

#include <array>

#include "game/data/Catalog.h"
#include "game/texts/TD.h"

namespace {

// In order of tier from 1 to 6, read at tier - 1.
constexpr std::array kNames = {&TD::CHAMPS_TIER_CHLLENGER, &TD::CHAMPS_TIER_DAIMOND, &TD::CHAMPS_TIER_PLATINUM,
                               &TD::CHAMPS_TIER_GOLD,      &TD::CHAMPS_TIER_SILVER,  &TD::CHAMPS_TIER_BRONZE};
// Read at the grade itself. Entry 0 repeats the first numeral for unknown grades, so grade 3 gives
// "Ⅲ" and grade 0 gives "Ⅰ".
constexpr std::array kNumerals = {"Ⅰ", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
constexpr std::array kAsciiNumerals = {"I", "I", "II", "III", "IV", "V"};

int Known(int tier) { return Tier::Exists(tier) ? tier : Tier::kLowest; }

}  // namespace

std::string Tier::Icon(IconSize size, int tier) {
    return "rank_tier_" + std::to_string(size) + "_" + std::to_string(Known(tier));
}

std::string Tier::Title(int tier, int grade) { return TD::Ins()->*kNames[Known(tier) - 1] + " " + Numeral(grade); }

std::string Tier::Numeral(int grade) { return kNumerals[Catalog::IndexOrFirst(grade, kNumerals.size())]; }

std::string Tier::AsciiNumeral(int grade) { return kAsciiNumerals[Catalog::IndexOrFirst(grade, kNumerals.size())]; }
