/*
 * Reads the bars of a score line into the notes of a Phrase, or into one chord for every step.
 * Chord tones are stored by index and become keys only in Note::Keys, so the same phrase can
 * follow changing chords and a transposition.
 */
#include "bake/audio/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "bake/audio/Synth.h"

namespace bake::audio {
namespace {

using Bar = std::vector<std::string_view>;

constexpr int kLowestRoot = 52;  // E3
constexpr double kSoftHit = 0.45;

const std::map<std::string_view, Chord> kChordShapes{
    {"", {0, 4, 7, 12}},   {"m", {0, 3, 7, 12}},    {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7, 12}},
};

// Four tones to an octave, as in a Chord.
constexpr std::array<std::string_view, 7> kChordTones{"1", "3", "5", "7", "8", "10", "12"};

// A '|' stands between bars, so one at the end of a line opens an empty bar, which both callers
// refuse.
std::vector<Bar> Bars(const Line& line) {
    std::vector<Bar> bars(1);
    for (size_t i = 1; i < line.words.size(); ++i) {
        if (line.words[i] == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(line.words[i]);
        }
    }
    return bars;
}

Chord ParseChord(std::string_view name, const Line& line) {
    std::string_view shape = name;
    // Takes the root off the front, so "F#m7" leaves "m7" to look up as the shape.
    const auto root = TakeNoteName(shape);
    if (!root || !kChordShapes.contains(shape)) line.Fail(fmt::format("unknown chord '{}'", name));
    Chord chord = kChordShapes.at(shape);
    // Puts the root at the first fitting key from 52 up: C gives 52 + (0 + 12 - 4) % 12 = 60, and
    // E stays at 52. The added 12 keeps the remainder from going negative.
    for (int& key : chord) key += kLowestRoot + (*root + 12 - kLowestRoot % 12) % 12;
    return chord;
}

Note ParseNote(std::string_view name, const Line& line) {
    if (name == "*") return {Note::Kind::kWholeChord};
    if (const auto key = ParseKey(name)) return {Note::Kind::kKey, *key};
    const auto tone = std::ranges::find(kChordTones, name);
    if (tone == kChordTones.end()) line.Fail(fmt::format("unknown note '{}'", name));
    return {Note::Kind::kChordTone, static_cast<int>(tone - kChordTones.begin())};
}

// Every mark takes one step: "x..o" adds a full hit at the first step and a soft one at the
// fourth.
void AppendDrumGrid(Phrase& phrase, std::string_view grid) {
    for (const char mark : grid) {
        if (mark != '.') phrase.notes.push_back({Note::Kind::kDrum, 0, phrase.steps, 1, mark == 'o' ? kSoftHit : 1});
        ++phrase.steps;
    }
}

// A word without a length of its own keeps `steps`, that of the word before it.
void AppendWord(Phrase& phrase, std::string_view word, int& steps, const Line& line) {
    if (word.find_first_not_of("xo.") == word.npos) return AppendDrumGrid(phrase, word);
    const size_t colon = word.find(':');
    // After "C4:4", a plain "E4" also lasts 4 steps. A fraction is cut off, so 2.5 counts as 2.
    if (colon != word.npos) steps = static_cast<int>(line.Number(word.substr(colon + 1), 1, kStepsPerBar));
    // A '-' is a rest: it adds no note but still moves the phrase on.
    if (const auto name = word.substr(0, colon); name != "-") {
        Note& note = phrase.notes.emplace_back(ParseNote(name, line));
        note.start = phrase.steps;
        note.steps = steps;
    }
    phrase.steps += steps;
}

}  // namespace

std::vector<int> Note::Keys(const Chord& chord, int transpose) const {
    std::vector<int> keys;
    switch (kind) {
        // Drums ignore both the chord and the transposition.
        case Kind::kDrum: return {kConcertA};
        case Kind::kKey: keys = {value}; break;
        // Tones past the fourth repeat the chord an octave up: "10" has index 5, so over C it is
        // chord[1] + 12 = 64 + 12 = 76.
        case Kind::kChordTone: keys = {chord[value % 4] + 12 * (value / 4)}; break;
        case Kind::kWholeChord: keys.assign(chord.begin(), chord.end()); break;
    }
    for (int& key : keys) key += transpose;
    return keys;
}

void AppendNotes(Phrase& phrase, const Line& line) {
    int steps = 1;
    int number = 0;
    for (const Bar& bar : Bars(line)) {
        ++number;
        // The phrase may already hold bars from earlier lines, so a bar is measured from here.
        const int start = phrase.steps;
        for (const auto word : bar) AppendWord(phrase, word, steps, line);
        const int length = phrase.steps - start;
        if (length != kStepsPerBar) line.Fail(fmt::format("bar {} has {} steps, not {}", number, length, kStepsPerBar));
    }
}

void AppendChords(std::vector<Chord>& chords, const Line& line) {
    for (const Bar& bar : Bars(line)) {
        if (bar.empty() || kStepsPerBar % bar.size() != 0) line.Fail("the chords of a bar must share it evenly");
        // Two chords in a bar get 8 steps each; three are refused above, as 16 doesn't divide by
        // 3.
        for (const auto name : bar) chords.insert(chords.end(), kStepsPerBar / bar.size(), ParseChord(name, line));
    }
}

}  // namespace bake::audio
