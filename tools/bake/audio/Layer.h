#pragma once

#include <array>
#include <vector>

#include "bake/audio/Line.h"

namespace bake::audio {

enum class Wave { kSine, kTriangle, kSaw, kPulse, kNoise };

// Evenly spaced values that a setting passes through; the last one holds. Empty means off.
using Curve = std::vector<double>;

// One oscillator with its envelope and filters. Sounds and instruments are stacks of these.
// Times are in seconds and frequencies in hertz; docs/sound.md explains each setting.
struct Layer {
    Wave wave = Wave::kSine;

    double at = 0;
    double length = 0;      // 0: as long as the note
    std::vector<int> keys;  // a run of notes, `step` apart
    double step = 0.1;

    Curve pitch;  // empty: the note's own
    Curve bend{0};
    double glide = 0;  // 0: the whole length
    double vibrato = 0;
    double vibrato_rate = 6;
    double fm = 0;
    double fm_ratio = 1;
    Curve duty{0.5};

    Curve gain{1};
    double attack = 0.001;
    double decay = 0;  // 0: none
    double sustain = 0;
    double release = 0.01;
    double rattle = 0;

    double drive = 0;
    Curve lowpass, highpass, bandpass;
    double q = 0.7;
    std::array<Curve, 3> formants;
    double echo = 0;
    double echo_gain = 0.3;
};

Layer ParseLayer(const Line& line);

}  // namespace bake::audio
