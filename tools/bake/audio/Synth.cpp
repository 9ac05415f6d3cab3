/*
 * Turns a stack of layers into the samples of one note. Synthesise picks the keys and start times
 * of each layer, PlayNote renders a key through a fresh Voice and mixes it in with its echoes. A
 * Voice alternates between two rates: Tune follows the slow curves every few samples, while
 * Oscillate, Shape and Gate run for each sample on the values that Tune left in the members. Tune
 * therefore has to run before the first sample, which it does at index 0.
 */
#include "bake/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake::audio {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kTick = 1.0 / kSampleRate;
// Curves, pitch and filters are followed only once in this many samples, which saves the costly
// tan and exp calls.
constexpr size_t kSamplesPerTuning = 8;
constexpr int kEchoes = 3;
constexpr double kVibratoOnset = 0.18;
constexpr double kFormantQ = 6;
constexpr std::array kFormantGains{1.0, 0.9, 0.5};

double Fraction(double value) { return value - std::floor(value); }

// Reads a curve of evenly spaced points. With 3 points, a progress of 0.75 gives position 1.5,
// halfway between the second and the third. Past 1 the last point holds, as happens during a
// release. The curve needs at least one point and the progress must not be negative.
double At(const Curve& curve, double progress) {
    const double position = std::min(progress, 1.0) * (curve.size() - 1);
    const auto index = static_cast<size_t>(position);
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - index);
}

// A state-variable filter in the trapezoidal form, which stays stable while its cutoff sweeps.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    void Tune(const Curve& cutoff, double progress, double q) {
        // A layer without this curve leaves the filter untuned, and Shape then passes it by.
        if (cutoff.empty()) return;
        slope_ = std::tan(std::numbers::pi * At(cutoff, progress) * kTick);
        damping_ = 1 / q;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Outputs Pass(double input) {
        const double high = (input - (slope_ + damping_) * band_state_ - low_state_) * scale_;
        const double band = slope_ * high + band_state_;
        const double low = slope_ * band + low_state_;
        // Each state moves by twice its integrator's step, once in the output and once here. That
        // is the trapezoidal rule, so both outputs must be computed before either state changes.
        band_state_ = slope_ * high + band;
        low_state_ = slope_ * band + low;
        // The band would peak at q, so the damping brings its peak back to 1 whatever the q.
        return {low, band * damping_, high};
    }

private:
    double slope_ = 0, damping_ = 1, scale_ = 1;
    double band_state_ = 0, low_state_ = 0;
};

// One note of one layer.
class Voice {
public:
    // Seeding from the key makes the noise repeatable: the same layer, key and length give the
    // same samples on each run.
    Voice(const Layer& layer, int key, double length) : layer_(layer), key_(key), length_(length), noise_(key * 7919) {}

    Samples Render() {
        Samples samples(SampleCount(length_ + layer_.release));
        for (size_t i = 0; i < samples.size(); ++i) {
            const double time = i * kTick;
            if (i % kSamplesPerTuning == 0) Tune(time);
            samples[i] = static_cast<float>(Shape(Oscillate()) * level_ * Gate(time));
        }
        return samples;
    }

private:
    void Tune(double time) {
        const double progress = time / length_;
        // Falls from 1 towards the sustain level. With a sustain of 0.5, it has come down to about
        // 0.68 after one decay time. Oscillate uses it too, so the modulation fades along with the
        // loudness.
        fade_ = layer_.decay > 0 ? std::lerp(layer_.sustain, 1.0, std::exp(-time / layer_.decay)) : 1;
        // The rattle restarts a quick fall to about 0.05 that many times a second; at 0 the factor
        // stays 1.
        level_ = At(layer_.gain, progress) * fade_ * std::exp(-3 * Fraction(time * layer_.rattle));
        // In cycles per sample, held below the half cycle at which a tone would fold back.
        stride_ = std::min(Frequency(time) * kTick, 0.45);
        duty_ = At(layer_.duty, progress);
        lowpass_.Tune(layer_.lowpass, progress, layer_.q);
        highpass_.Tune(layer_.highpass, progress, layer_.q);
        bandpass_.Tune(layer_.bandpass, progress, layer_.q);
        for (size_t i = 0; i < formants_.size(); ++i) formants_[i].Tune(layer_.formants[i], progress, kFormantQ);
    }

    double Frequency(double time) const {
        const double progress = time / (layer_.glide > 0 ? layer_.glide : length_);
        // Twelve keys double the frequency, so key 81 gives 880 Hz. A pitch curve replaces the key
        // altogether.
        const double base =
            layer_.pitch.empty() ? 440 * std::exp2((key_ - kConcertA) / 12.0) : At(layer_.pitch, progress);
        const double depth = layer_.vibrato * std::min(time / kVibratoOnset, 1.0);
        const double semitones = At(layer_.bend, progress) + depth * std::sin(kTau * layer_.vibrato_rate * time);
        return base * std::exp2(semitones / 12);
    }

    // The release closes as a square, so halfway through it a quarter of the level is left. Attack
    // and release are divisors and have to be above zero.
    double Gate(double time) const {
        const double closing = std::clamp(1 - (time - length_) / layer_.release, 0.0, 1.0);
        return std::min(time / layer_.attack, 1.0) * closing * closing;
    }

    double Oscillate() {
        // Adding up strides, instead of multiplying time by frequency, keeps the phase continuous
        // while the pitch moves.
        cycles_ += stride_;
        const double shift = layer_.fm > 0 ? layer_.fm * fade_ * std::sin(kTau * cycles_ * layer_.fm_ratio) / kTau : 0;
        const double phase = Fraction(cycles_ + shift);
        switch (layer_.wave) {
            case Wave::kSine: return std::sin(kTau * phase);
            // The quarter turn makes it start at 0 and peak at phase 0.25, as the sine does.
            case Wave::kTriangle: return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
            case Wave::kSaw: return Saw(phase);
            // Two saws apart by the duty leave two flat levels that average zero: a duty of 0.25
            // gives 1.5 for a quarter of the cycle and -0.5 for the rest.
            case Wave::kPulse: return Saw(phase) - Saw(Fraction(phase + duty_));
            case Wave::kNoise: return Noise();
        }
        return 0;
    }

    // The jump is spread over two samples; a bare one aliases into a whistle on high notes.
    double Saw(double phase) const {
        // At phase 0 this adds 1 to -1, and just before phase 1 the other term takes nearly 1 from
        // 1, so both sides of the jump meet near 0.
        const double after = std::max(1 - phase / stride_, 0.0);
        const double before = std::max(1 - (1 - phase) / stride_, 0.0);
        return 2 * phase - 1 + after * after - before * before;
    }

    // White, or with a pitch the gritty kind that holds each value for a cycle.
    double Noise() {
        if (layer_.pitch.empty() || cycles_ >= next_draw_) {
            held_noise_ = 2.0 * noise_() / noise_.max() - 1;
            next_draw_ = std::floor(cycles_) + 1;
        }
        return held_noise_;
    }

    double Shape(double sample) {
        if (layer_.drive > 0) sample = std::tanh(sample * layer_.drive);
        // The first formant switches all three on. A later one without a curve keeps a slope of 0
        // and adds silence.
        if (!layer_.formants[0].empty()) sample = Pronounce(sample);
        if (!layer_.lowpass.empty()) sample = lowpass_.Pass(sample).low;
        if (!layer_.highpass.empty()) sample = highpass_.Pass(sample).high;
        if (!layer_.bandpass.empty()) sample = bandpass_.Pass(sample).band;
        return sample;
    }

    double Pronounce(double sample) {
        double sum = 0;
        for (size_t i = 0; i < formants_.size(); ++i) sum += formants_[i].Pass(sample).band * kFormantGains[i];
        return sum;
    }

    const Layer& layer_;
    int key_;
    double length_;
    std::minstd_rand noise_;
    double cycles_ = 0, stride_ = 0, duty_ = 0, fade_ = 1, level_ = 0;
    double held_noise_ = 0, next_draw_ = 0;
    Filter lowpass_, highpass_, bandpass_;
    std::array<Filter, 3> formants_;
};

void PlayNote(Samples& mix, const Layer& layer, int key, double length, double at) {
    const Samples note = Voice(layer, key, layer.length > 0 ? layer.length : length).Render();
    const int echoes = layer.echo > 0 ? kEchoes : 0;
    // The note itself is round 0 with a gain of 1. With an echo gain of 0.5 the repeats follow at
    // 0.5, 0.25 and 0.125.
    for (int i = 0; i <= echoes; ++i)
        MixInto(mix, note, SampleCount(at + i * layer.echo), std::pow(layer.echo_gain, i));
}

}  // namespace

Samples Synthesise(std::span<const Layer> layers, int key, double length) {
    Samples mix;
    for (const Layer& layer : layers) {
        const auto keys = layer.keys.empty() ? std::vector{key} : layer.keys;
        // The step staggers the keys: three keys from 0.1 with a step of 0.05 start at 0.1, 0.15
        // and 0.2 seconds, and a step of 0 strikes them together.
        for (size_t i = 0; i < keys.size(); ++i) PlayNote(mix, layer, keys[i], length, layer.at + i * layer.step);
    }
    return mix;
}

}  // namespace bake::audio
