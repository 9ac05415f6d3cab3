/*
 * Turns a line such as "saw length=0.2 pitch=400>200" into a Layer. The first word picks the wave,
 * and each later word is looked up in tables that tie a name to a member of Layer and its
 * permitted range, so a row is enough to add a number or a curve. Vowels and notes have setters of
 * their own. Whatever doesn't fit ends in Line::Fail, which names the file and the line.
 */
#include "bake/audio/Layer.h"

#include <fmt/format.h>

#include <map>

namespace bake::audio {
namespace {

// The pointer to member lets one table serve all settings of a type. Both bounds are inclusive, as
// Line::Number checks them.
template <typename T>
struct Setting {
    T Layer::*field;
    double low, high;
};

template <typename T>
using Table = std::map<std::string_view, T>;

constexpr double kLongest = 10;
constexpr double kLowestHz = 20;
constexpr double kHighestHz = 18000;

const Table<Wave> kWaves{{"sine", Wave::kSine},
                         {"triangle", Wave::kTriangle},
                         {"saw", Wave::kSaw},
                         {"pulse", Wave::kPulse},
                         {"noise", Wave::kNoise}};

// Low bounds above zero, as for length, glide or decay, keep a line from writing the 0 that Layer
// holds for "not set"; to get that, leave the setting out.
const Table<Setting<double>> kNumbers{
    {"at", {&Layer::at, 0, kLongest}},
    {"length", {&Layer::length, 0.001, kLongest}},
    {"step", {&Layer::step, 0, kLongest}},
    {"glide", {&Layer::glide, 0.001, kLongest}},
    {"vibrato", {&Layer::vibrato, 0, 12}},
    {"vibrato_rate", {&Layer::vibrato_rate, 0, 200}},
    {"fm", {&Layer::fm, 0, 20}},
    {"fm_ratio", {&Layer::fm_ratio, 0, 20}},
    {"attack", {&Layer::attack, 0.0001, kLongest}},
    {"decay", {&Layer::decay, 0.001, kLongest}},
    {"sustain", {&Layer::sustain, 0, 1}},
    {"release", {&Layer::release, 0.001, kLongest}},
    {"rattle", {&Layer::rattle, 0, 200}},
    {"drive", {&Layer::drive, 1, 50}},
    {"q", {&Layer::q, 0.3, 30}},
    {"echo", {&Layer::echo, 0.001, 1}},
    {"echo_gain", {&Layer::echo_gain, 0, 0.6}},
};

const Table<Setting<Curve>> kCurves{
    {"pitch", {&Layer::pitch, kLowestHz, kHighestHz}},
    {"bend", {&Layer::bend, -48, 48}},
    {"duty", {&Layer::duty, 0.05, 0.95}},
    {"gain", {&Layer::gain, 0, 10}},
    {"lowpass", {&Layer::lowpass, kLowestHz, kHighestHz}},
    {"highpass", {&Layer::highpass, kLowestHz, kHighestHz}},
    {"bandpass", {&Layer::bandpass, kLowestHz, kHighestHz}},
};

// The three resonances of a small, cartoonish mouth.
const Table<std::array<double, 3>> kVowels{
    {"a", {850, 1350, 2850}}, {"e", {560, 2100, 2850}}, {"i", {330, 2550, 3250}},
    {"o", {520, 900, 2750}},  {"u", {350, 800, 2550}},  {"m", {260, 1150, 2400}},
};

template <typename T>
const T& Find(const Table<T>& table, std::string_view name, std::string_view kind, const Line& line) {
    const auto found = table.find(name);
    // Fail throws, so the iterator is valid below.
    if (found == table.end()) line.Fail(fmt::format("unknown {} '{}'", kind, name));
    return found->second;
}

void SetCurve(Layer& layer, const Setting<Curve>& setting, std::string_view text, const Line& line) {
    Curve& curve = layer.*setting.field;
    // Drops the default or an earlier value: "gain=1>0" gives {1, 0}, not {1, 1, 0}. Vowels and
    // notes add to what is there instead.
    curve.clear();
    for (const auto point : Split(text, '>')) curve.push_back(line.Number(point, setting.low, setting.high));
}

void SetVowels(Layer& layer, std::string_view text, const Line& line) {
    for (const auto name : Split(text, '>')) {
        const auto& vowel = Find(kVowels, name, "vowel", line);
        // Every vowel adds a point to each of the three curves, which keeps them equally long:
        // "a>i" gives {850, 330}, {1350, 2550} and {2850, 3250}.
        for (size_t i = 0; i < vowel.size(); ++i) layer.formants[i].push_back(vowel[i]);
    }
}

void SetNotes(Layer& layer, std::string_view text, const Line& line) {
    for (const auto name : Split(text, ',')) {
        const auto key = ParseKey(name);
        if (!key) line.Fail(fmt::format("unknown note '{}'", name));
        layer.keys.push_back(*key);
    }
}

void Set(Layer& layer, std::string_view name, std::string_view text, const Line& line) {
    if (name == "vowels") return SetVowels(layer, text, line);
    if (name == "notes") return SetNotes(layer, text, line);
    if (kCurves.contains(name)) return SetCurve(layer, kCurves.at(name), text, line);
    // The numbers come last because this lookup fails on a name it doesn't know, which by then is
    // in none of the tables.
    const auto& setting = Find(kNumbers, name, "setting", line);
    layer.*setting.field = line.Number(text, setting.low, setting.high);
}

}  // namespace

Layer ParseLayer(const Line& line) {
    Layer layer{.wave = Find(kWaves, line.words[0], "wave", line)};
    for (size_t i = 1; i < line.words.size(); ++i) {
        const auto sides = Split(line.words[i], '=');
        // Both "gain" and "gain=1=2" stop here, while "gain=" passes with an empty value that
        // Line::Number then refuses.
        if (sides.size() != 2) line.Fail(fmt::format("'{}' is not name=value", line.words[i]));
        Set(layer, sides[0], sides[1], line);
    }
    return layer;
}

}  // namespace bake::audio
