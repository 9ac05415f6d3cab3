/*
 * Renders a score into one loop of samples. Render walks the score's order once: Play repeats each
 * phrase across its section, Tone supplies each sounding key, and the results add up in one mix.
 * Positions are counted in steps, one chord to a step, and SampleAt alone turns them into samples.
 * Loop comes last, since it needs the final length and all the tails.
 */
#include "bake/audio/Sequencer.h"

#include <tuple>

#include "bake/audio/Score.h"
#include "bake/audio/Synth.h"

namespace bake::audio {
namespace {

constexpr double kGapBetweenNotes = 0.2;  // of a step

class Sequencer {
public:
    explicit Sequencer(const Score& score) : score_(score), step_seconds_(60 / score.tempo / kStepsPerBeat) {}

    Samples Render() {
        for (const auto& [name, transpose] : score_.order) {
            const Section& section = score_.sections.at(name);
            for (const auto& [instrument, phrase] : section.phrases)
                Play(instrument, phrase, section.chords, transpose);
            section_start_ += section.chords.size();
        }
        return Loop(SampleAt(section_start_));
    }

private:
    void Play(const std::string& instrument, const Phrase& phrase, const std::vector<Chord>& chords, int transpose) {
        for (size_t repeat = 0; repeat < chords.size(); repeat += phrase.steps) {
            for (const Note& note : phrase.notes) {
                const size_t step = repeat + note.start;
                for (const int key : note.Keys(chords[step], transpose)) {
                    MixInto(mix_, Tone(instrument, key, note.steps), SampleAt(section_start_ + step), note.gain);
                }
            }
        }
    }

    const Samples& Tone(const std::string& instrument, int key, int steps) {
        // Keyed by all that shapes the sound, so a repeated note is synthesised once. References
        // into a map survive later insertions.
        const auto [entry, is_new] = tones_.try_emplace({instrument, key, steps});
        // With steps of 0.125 seconds, a note of 4 steps is held for 3.8 of them, 0.475 seconds.
        const double seconds = (steps - kGapBetweenNotes) * step_seconds_;
        if (is_new) entry->second = Synthesise(score_.instruments.at(instrument), key, seconds);
        return entry->second;
    }

    // Odd steps come late by the swing: with a swing of 0.2, step 3 sounds at 3.2 while step 4
    // stays at 4. Rounding from the absolute step keeps errors from adding up.
    size_t SampleAt(size_t step) const { return SampleCount((step + step % 2 * score_.swing) * step_seconds_); }

    // What still rings at the end sounds on at the start, so that the seam is like any other bar line.
    Samples Loop(size_t length) const {
        Samples loop(length);
        // The modulo also wraps a tail that is longer than the whole loop.
        for (size_t i = 0; i < mix_.size(); ++i) loop[i % length] += mix_[i];
        return loop;
    }

    const Score& score_;
    double step_seconds_;
    size_t section_start_ = 0;
    Samples mix_;
    std::map<std::tuple<std::string, int, int>, Samples> tones_;
};

}  // namespace

Samples RenderScore(const std::filesystem::path& file) {
    const Score score = ReadScore(file);
    Samples loop = Sequencer(score).Render();
    Master(loop, loop.size(), score.loudness);
    return loop;
}

}  // namespace bake::audio
