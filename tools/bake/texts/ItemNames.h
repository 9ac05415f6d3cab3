#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "bake/texts/TextTable.h"

namespace bake {

// A family of numbered keys, which the game reaches by index through `accessor`.
struct ItemNames {
    std::string_view accessor;
    std::string_view key_pattern;
    size_t items;  // the keys beyond these name empty catalog slots
};

inline constexpr std::array kItemNames{
    ItemNames{"CharacterName", R"(NAME_CHARACTER_\d+)", 30},
    ItemNames{"SandbagName", R"(NAME_SANDBAG_\d+)", 42},
    ItemNames{"HitName", R"(NAME_HIT_\d+)", 46},
    ItemNames{"PlaceName", R"(NAME_PLACE_\d+)", 15},
    ItemNames{"DecorationName", R"(NAME_PLACE_\d+_UPGRADE_\d+)", 105},
};

// The family's keys in the order of their numbers.
std::vector<std::string> KeysOf(const ItemNames& family, const TextTable& english);

}  // namespace bake
