#pragma once

#include <array>
#include <vector>

#include "bake/audio/Line.h"

namespace bake::audio {

constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;

// Keys of a chord's root, third, fifth and seventh; a triad has its octave for a seventh.
using Chord = std::array<int, 4>;

struct Note {
    enum class Kind { kKey, kChordTone, kWholeChord, kDrum };

    Kind kind = Kind::kKey;
    int value = 0;  // the key, or which chord tone
    int start = 0;
    int steps = 1;
    double gain = 1;

    std::vector<int> Keys(const Chord& chord, int transpose) const;
};

// What one instrument plays, in whole bars.
struct Phrase {
    std::vector<Note> notes;
    int steps = 0;
};

// Both read the bars that follow the line's first word. `chords` gets an entry for every step.
void AppendNotes(Phrase& phrase, const Line& line);
void AppendChords(std::vector<Chord>& chords, const Line& line);

}  // namespace bake::audio
