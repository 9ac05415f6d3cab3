/*
 * Builds a Score from the folder's band file, if there is one, and then from the score's own file.
 * ScoreReader takes a line at a time and remembers which instrument or section is open; keyword
 * lines change that, and other lines add a layer or bars to what is open. Checks are made as each
 * line is read, so instruments and sections must be defined above the lines that use them.
 */
#include "bake/audio/Score.h"

#include <fmt/format.h>

#include <set>

#include "bake/Bake.h"

namespace bake::audio {
namespace {

class ScoreReader {
public:
    explicit ScoreReader(Score& score) : score_(score) {}

    void Read(const Line& line) {
        const std::string& word = line.words[0];
        if (word == "tempo") {
            score_.tempo = line.Number(line.Word(1), 40, 300);
        } else if (word == "swing") {
            score_.swing = line.Number(line.Word(1), 0, 0.5);
        } else if (word == "loudness") {
            score_.loudness = line.Number(line.Word(1), -60, -6);
        } else if (word == "instrument") {
            BeginInstrument(line);
        } else if (word == "section") {
            BeginSection(line);
        } else if (word == "play") {
            for (size_t i = 1; i < line.words.size(); ++i) AddTurn(line.words[i], line);
        } else if (instrument_) {
            instrument_->push_back(ParseLayer(line));
        } else if (section_) {
            AddBars(line);
        } else {
            line.Fail(fmt::format("'{}' is outside any instrument or section", word));
        }
    }

private:
    void BeginInstrument(const Line& line) {
        instrument_ = &score_.instruments[line.Word(1)];
        // A second definition replaces the first instead of stacking on it, so a score can have
        // its own version of a band instrument.
        instrument_->clear();
    }

    void BeginSection(const Line& line) {
        Section section;
        if (line.words.size() > 2) {
            if (line.words[2] != "like") line.Fail("only 'like' and a section can follow the name");
            // This is a copy, so changes to the new section leave the one it is like alone. The
            // lookup comes before the new entry is made, so a section can't be like itself.
            section = FindSection(line.Word(3), line);
        }
        const auto [entry, is_new] = score_.sections.emplace(line.Word(1), std::move(section));
        if (!is_new) line.Fail(fmt::format("there already is a section '{}'", line.Word(1)));
        section_ = &entry->second;
        instrument_ = nullptr;
        written_.clear();
    }

    // The first line of a kind replaces what the section took over from another; later ones go on from there.
    void AddBars(const Line& line) {
        const std::string& name = line.words[0];
        // True only for the first line with this name since the section began. In a section "like"
        // another, the first "chords" line drops the copied chords and a second one adds to the
        // new ones.
        const bool is_first = written_.insert(name).second;
        if (name == "chords") {
            if (is_first) section_->chords.clear();
            return AppendChords(section_->chords, line);
        }
        if (!score_.instruments.contains(name)) line.Fail(fmt::format("unknown instrument '{}'", name));
        if (is_first) section_->phrases.erase(name);
        AppendNotes(section_->phrases[name], line);
    }

    void AddTurn(std::string_view word, const Line& line) {
        const size_t plus = word.find('+');
        // Without a plus this takes the whole word; "A+2" gives section "A" and a transposition of
        // 2.
        Score::Turn turn{std::string(word.substr(0, plus))};
        if (plus != word.npos) turn.transpose = static_cast<int>(line.Number(word.substr(plus + 1), 1, 12));
        const Section& section = FindSection(turn.section, line);
        if (section.chords.empty()) line.Fail(fmt::format("section '{}' has no chords", turn.section));
        for (const auto& [name, phrase] : section.phrases) {
            // Phrases come only from AppendNotes, which leaves at least one full bar or throws, so
            // this never divides by zero. In a section of 64 steps a phrase of 32 fits, while one
            // of 48 is refused.
            if (section.chords.size() % phrase.steps == 0) continue;
            line.Fail(fmt::format("the bars of '{}' do not fill section '{}' evenly", name, turn.section));
        }
        score_.order.push_back(turn);
        // Closes both, so that a stray line after "play" fails instead of changing a section that
        // has been checked.
        instrument_ = nullptr;
        section_ = nullptr;
    }

    const Section& FindSection(const std::string& name, const Line& line) const {
        if (!score_.sections.contains(name)) line.Fail(fmt::format("unknown section '{}'", name));
        return score_.sections.at(name);
    }

    Score& score_;
    // While this is set it takes the lines, even if section_ still points at an earlier section.
    // Both point into maps, whose entries stay in place as others are added.
    std::vector<Layer>* instrument_ = nullptr;
    Section* section_ = nullptr;
    std::set<std::string> written_;
};

void ReadInto(Score& score, const std::filesystem::path& file) {
    // A new reader for each file, so that an instrument left open at the end of the band file
    // doesn't take lines of the score.
    ScoreReader reader(score);
    for (const Line& line : ReadLines(file)) reader.Read(line);
}

}  // namespace

// Also used by the check for up-to-date results, so a change to the band bakes its folder again.
std::filesystem::path BandFile(const std::filesystem::path& folder) { return folder / "band.instruments"; }

Score ReadScore(const std::filesystem::path& file) {
    Score score;
    if (const auto band = BandFile(file.parent_path()); std::filesystem::exists(band)) ReadInto(score, band);
    ReadInto(score, file);
    if (score.order.empty()) throw Error(file, 1, "the score has no 'play' line");
    return score;
}

}  // namespace bake::audio
