/*
 * Mixes sample buffers, measures their level, brings them to a target and packs them as WAV bytes.
 * Master takes its gain from Level and then bends the peaks with RoundOff, which holds them to 0.7
 * of full scale, so that they fit the 16 bits of EncodeWav.
 */
#include "bake/audio/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake::audio {
namespace {

constexpr double kKnee = 0.45;
constexpr double kCeiling = 0.7;  // coin bursts play at volume 1.4

double RoundOff(double sample) {
    constexpr double kRoom = kCeiling - kKnee;
    const double excess = std::abs(sample) - kKnee;
    // The curve leaves the knee with slope 1, so there is no kink: 0.45 stays as it is, and 0.7
    // becomes 0.45 + 0.25 * tanh(1), about 0.64.
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

void MixInto(Samples& mix, std::span<const float> source, size_t at, double gain) {
    // Never shrinks the mix; new samples start as silence.
    mix.resize(std::max(mix.size(), at + source.size()));
    for (size_t i = 0; i < source.size(); ++i) mix[at + i] += source[i] * static_cast<float>(gain);
}

double Level(std::span<const float> samples, size_t window) {
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The sample that falls out of the window leaves the sum, so the cost doesn't grow with
        // the window.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the whole window, which must not be 0, even if there are fewer samples; a very
    // short sound thus measures quieter.
    return std::sqrt(most / window);
}

void Master(Samples& samples, size_t window, double decibels) {
    const double level = Level(samples, window);
    // Silence has no level to scale from, and would divide by zero.
    if (level == 0) return;
    const double gain = std::pow(10, decibels / 20) / level;
    for (float& sample : samples) sample = static_cast<float>(RoundOff(sample * gain));
}

std::string EncodeWav(std::span<const float> samples) {
    constexpr int kSampleSize = 2;
    const auto data_size = static_cast<uint32_t>(samples.size() * kSampleSize);
    std::string bytes = "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, and the samples.
    AppendLittleEndian(bytes, 36 + data_size, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of this chunk
    AppendLittleEndian(bytes, 1, 2);   // PCM
    AppendLittleEndian(bytes, 1, 2);   // channels
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kSampleSize, 4);
    AppendLittleEndian(bytes, kSampleSize, 2);
    AppendLittleEndian(bytes, kSampleSize * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, data_size, 4);
    for (const float sample : samples) AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), kSampleSize);
    return bytes;
}

}  // namespace bake::audio
