#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace wire {

// What a player owns only grows, whichever record or computer a value comes from. A collection holds a digit for each
// item, 0 for one not owned and a place's grade above it, so the union keeps the higher digit of each; a character
// that is no digit is taken from `incoming`.
inline std::string OwnedUnion(std::string_view held, std::string incoming) {
    if (incoming.size() < held.size()) incoming.resize(held.size(), '0');
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t item = 0; item < held.size(); ++item) {
        if (is_digit(held[item]) && is_digit(incoming[item])) incoming[item] = std::max(incoming[item], held[item]);
    }
    return incoming;
}

}  // namespace wire
