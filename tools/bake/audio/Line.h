#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::audio {

// A line of a recipe or score that holds at least one word, and knows where it came from.
struct Line {
    std::filesystem::path file;
    int number = 0;
    std::vector<std::string> words;

    [[noreturn]] void Fail(std::string_view what) const;
    const std::string& Word(size_t index) const;
    double Number(std::string_view text, double low, double high) const;
};

// A word that begins with '#' starts a comment; "F#4" does not.
std::vector<Line> ReadLines(const std::filesystem::path& file);

std::vector<std::string_view> Split(std::string_view text, char separator);

// Takes a note name such as "F#" or "Bb" off the front of the text, and gives its semitones above C.
std::optional<int> TakeNoteName(std::string_view& text);

// The key of a note such as "F#4", counted in semitones with middle C ("C4") at 60.
std::optional<int> ParseKey(std::string_view text);

}  // namespace bake::audio
