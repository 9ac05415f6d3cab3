#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/audio/Layer.h"
#include "bake/audio/Notation.h"

namespace bake::audio {

struct Section {
    std::vector<Chord> chords;              // one for every step
    std::map<std::string, Phrase> phrases;  // by instrument; each repeats until the chords end
};

struct Score {
    struct Turn {
        std::string section;
        int transpose = 0;
    };

    double tempo = 120;
    double swing = 0;
    double loudness = -23;
    std::map<std::string, std::vector<Layer>> instruments;
    std::map<std::string, Section> sections;
    std::vector<Turn> order;
};

// The file of instruments that every score in a folder can use.
std::filesystem::path BandFile(const std::filesystem::path& folder);

Score ReadScore(const std::filesystem::path& file);

}  // namespace bake::audio
