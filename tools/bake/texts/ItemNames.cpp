#include "bake/texts/ItemNames.h"

#include <algorithm>
#include <regex>

namespace bake {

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

}  // namespace bake
