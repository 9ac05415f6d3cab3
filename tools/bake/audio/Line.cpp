/*
 * Cuts recipe and score files into lines of words, and reads the numbers, lists and note names
 * within them. Each Line keeps its file and number, so that a parser can stop with a located error
 * at any point.
 */
#include "bake/audio/Line.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <sstream>

#include "bake/Bake.h"

namespace bake::audio {

void Line::Fail(std::string_view what) const { throw Error(file, number, what); }

const std::string& Line::Word(size_t index) const {
    if (index >= words.size()) Fail(fmt::format("something must follow '{}'", words.back()));
    return words[index];
}

double Line::Number(std::string_view text, double low, double high) const {
    double value = 0;
    // The number must use up the whole text, so "12x" fails, as does an empty text. A NaN fails
    // the comparisons with the range.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const bool valid = error == std::errc() && end == text.end() && value >= low && value <= high;
    if (!valid) Fail(fmt::format("'{}' is not a number from {} to {}", text, low, high));
    return value;
}

std::vector<Line> ReadLines(const std::filesystem::path& file) {
    std::vector<Line> lines;
    std::istringstream source(ReadFile(file));
    int number = 0;
    for (std::string text; std::getline(source, text);) {
        // Counts before blank and comment lines are dropped, so the number matches the file.
        Line line{file, ++number};
        std::istringstream words(text);
        for (std::string word; words >> word && word[0] != '#';) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// The pieces are views, so the text's owner must outlive them. Empty pieces are kept: "a>>b" gives
// three and "" gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> TakeNoteName(std::string_view& text) {
    constexpr std::array kSemitonesFromA{9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    const int natural = kSemitonesFromA[text[0] - 'A'];
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    // Can leave the range 0 to 11: "Cb" gives -1, which makes "Cb4" key 59, just below middle C.
    return natural + accidental;
}

std::optional<int> ParseKey(std::string_view text) {
    const auto semitones = TakeNoteName(text);
    if (!semitones || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
    return 12 * (text[0] - '0' + 1) + *semitones;
}

}  // namespace bake::audio
