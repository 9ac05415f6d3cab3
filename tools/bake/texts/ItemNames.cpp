#include "bake/texts/ItemNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace bake {
namespace {

constexpr std::string_view kCountsHeader = R"(// Baked from the folders of content/art. Do not edit.
#pragma once

// How many items of each kind there are.
namespace items {{

{}
}}  // namespace items
)";

}  // namespace

std::vector<std::string> KeysOf(const ItemNames& family, const TextTable& english) {
    const std::regex pattern(family.key_pattern.begin(), family.key_pattern.end());
    std::vector<std::string> keys;
    for (const TextEntry& entry : english.Entries()) {
        if (std::regex_match(entry.key, pattern)) keys.push_back(entry.key);
    }
    std::ranges::sort(keys);
    return keys;
}

size_t ItemsOf(const ItemNames& family, const std::filesystem::path& content) {
    if (family.art.empty()) return SIZE_MAX;
    const auto sources = std::filesystem::directory_iterator(content / "art" / family.art);
    return std::ranges::count_if(sources, [](const auto& file) { return file.path().extension() == ".art"; });
}

std::string CountsHeader(const std::filesystem::path& content) {
    std::string counts;
    for (const ItemNames& family : kItemNames) {
        if (family.art.empty()) continue;
        std::string kind(family.art);
        kind.front() = static_cast<char>(std::toupper(kind.front()));
        counts += fmt::format("inline constexpr int k{} = {};\n", kind, ItemsOf(family, content));
    }
    return fmt::format(kCountsHeader, counts);
}

}  // namespace bake
