#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/texts/TextTable.h"

namespace bake {

// A family of numbered keys, which the game reaches by index through `accessor`.
struct ItemNames {
    std::string_view accessor;
    std::string_view key_pattern;
    std::string_view art;  // the folder of content/art that has a source for each item; empty if every key names one
};

inline constexpr std::array kItemNames{
    ItemNames{"CharacterName", R"(NAME_CHARACTER_\d+)", "fighters"},
    ItemNames{"SandbagName", R"(NAME_SANDBAG_\d+)", "bags"},
    ItemNames{"HitName", R"(NAME_HIT_\d+)", "hits"},
    ItemNames{"PlaceName", R"(NAME_PLACE_\d+)", "places"},
    ItemNames{"DecorationName", R"(NAME_PLACE_\d+_UPGRADE_\d+)", ""},
};

// The family's keys in the order of their numbers.
std::vector<std::string> KeysOf(const ItemNames& family, const TextTable& english);

// How many of the family's first keys name an item, counted from its art: the keys beyond name empty catalog slots.
size_t ItemsOf(const ItemNames& family, const std::filesystem::path& content);

// A header with the count of each kind that has art, named after its folder (`items::kFighters`), for the game's
// catalogs to check their tables against and for the server, which shares no code with the game.
std::string CountsHeader(const std::filesystem::path& content);

}  // namespace bake
