#pragma once

#include <filesystem>
#include <string>

namespace wire {

// Where a damaged store is set aside: the first free of FILE.damaged-1, FILE.damaged-2 and on. The game's preferences
// and the server's database both go there, and the player is told both names.
inline std::filesystem::path DamagedFileName(const std::filesystem::path& file) {
    std::filesystem::path aside;
    int number = 0;
    do {
        aside = file.string() + ".damaged-" + std::to_string(++number);
    } while (std::filesystem::exists(aside));
    return aside;
}

}  // namespace wire
