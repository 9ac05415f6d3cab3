/*
 * Renders a sound by stacking all layers of its recipe on one fixed key, then brings the mix to
 * the wanted loudness, measured over its loudest 50 ms.
 */
#include "bake/audio/Recipe.h"

#include "bake/Bake.h"
#include "bake/audio/Synth.h"

namespace bake::audio {
namespace {

constexpr double kUsualLoudness = -17;
constexpr double kLoudnessWindow = 0.05;

}  // namespace

Samples RenderRecipe(const std::filesystem::path& file) {
    double loudness = kUsualLoudness;
    std::vector<Layer> layers;
    for (const Line& line : ReadLines(file)) {
        if (line.words[0] == "loudness") {
            loudness = line.Number(line.Word(1), -60, -6);
            continue;
        }
        layers.push_back(ParseLayer(line));
        // A length of 0 means as long as the note, and a sound has no note to take it from.
        if (layers.back().length == 0) line.Fail("a sound's layer needs a length");
    }
    if (layers.empty()) throw Error(file, 1, "the recipe has no layers");

    Samples samples = Synthesise(layers, kConcertA, 0);
    Master(samples, SampleCount(kLoudnessWindow), loudness);
    return samples;
}

}  // namespace bake::audio
