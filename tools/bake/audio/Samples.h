#pragma once

#include <span>
#include <string>
#include <vector>

namespace bake::audio {

constexpr int kSampleRate = 44100;

// Mono, with full scale at 1.
using Samples = std::vector<float>;

size_t SampleCount(double seconds);

// Adds `source` to `mix` from sample `at`; the mix grows as needed.
void MixInto(Samples& mix, std::span<const float> source, size_t at, double gain = 1);

// Root mean square of the loudest stretch of `window` samples.
double Level(std::span<const float> samples, size_t window);

// Brings that level to `decibels` below full scale, rounding off any peak that would leave too little headroom.
void Master(Samples& samples, size_t window, double decibels);

// A 16-bit PCM file.
std::string EncodeWav(std::span<const float> samples);

}  // namespace bake::audio
