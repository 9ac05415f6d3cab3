/*
 * Small text helpers for the baker. Trimmed and SplitAt return views into their argument, which
 * must outlive them.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace bake {

// An empty piece is found in any text.
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

inline std::string_view Trimmed(std::string_view text) {
    // A line feed is not among them and stays.
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The separator must not be empty, or the loop would never advance. "a,,b" gives "a", "" and "b",
// and an empty text gives one empty piece.
inline std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

// Inserted text is not searched again, so `to` may contain `from`.
inline std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(SplitAt(text, from), to));
}

}  // namespace bake
