#include "desktop/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kMaxVoices = 48;
constexpr float kFullScale = 32768;
// Room for a punch on top of the music before the limiter has to act.
constexpr float kHeadroom = 0.7f;
constexpr float kCeiling = 0.97f;
// The limiter lets go in about a tenth of a second.
constexpr float kRecoveryPerSample = 10.f / WavFile::kSampleRate;

}  // namespace

AudioDevice::Voice Mixer::Play(const std::filesystem::path& file, float volume, bool loop) {
    auto wav = Open(file, /*keep=*/!loop);
    const std::lock_guard lock(mutex_);
    // Ended voices go here, so that the audio thread never frees anything.
    std::erase_if(voices_, [](const Playing& voice) { return voice.Ended(); });
    if (voices_.size() >= kMaxVoices) {
        const auto oldest_effect = std::ranges::find(voices_, false, &Playing::loop);
        if (oldest_effect != voices_.end()) voices_.erase(oldest_effect);
    }
    voices_.push_back({++last_voice_, std::move(wav), volume, volume, loop});
    return last_voice_;
}

void Mixer::SetVolume(Voice voice, float volume) {
    const std::lock_guard lock(mutex_);
    if (Playing* playing = Find(voice)) playing->volume = volume;
}

void Mixer::Stop(Voice voice) {
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Playing& playing) { return playing.id == voice; });
}

bool Mixer::IsPlaying(Voice voice) {
    const std::lock_guard lock(mutex_);
    const Playing* playing = Find(voice);
    return playing && !playing->Ended();
}

void Mixer::Release(const std::filesystem::path& file) { kept_.erase(file); }

void Mixer::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.f);
    const std::lock_guard lock(mutex_);
    for (Playing& voice : voices_) voice.AddTo(out);
    Limit(out);
}

void Mixer::Playing::AddTo(std::span<float> out) {
    const auto samples = wav->Samples();
    const float step = (volume - gain) / static_cast<float>(out.size());
    for (float& sum : out) {
        if (position >= samples.size()) break;
        gain += step;
        sum += samples[position++] * gain * (kHeadroom / kFullScale);
        if (loop && position == samples.size()) position = 0;
    }
    gain = volume;
}

// Music is not kept: its memory goes back with its voice.
std::shared_ptr<const WavFile> Mixer::Open(const std::filesystem::path& file, bool keep) {
    if (const auto found = kept_.find(file); found != kept_.end()) return found->second;
    auto wav = std::make_shared<const WavFile>(file);
    if (keep) kept_.emplace(file, wav);
    return wav;
}

Mixer::Playing* Mixer::Find(Voice voice) {
    const auto found = std::ranges::find(voices_, voice, &Playing::id);
    return found == voices_.end() ? nullptr : &*found;
}

// The gain is set by the buffer's peak, so a wave is scaled as a whole and keeps its shape.
void Mixer::Limit(std::span<float> out) {
    float peak = kCeiling;
    for (const float sample : out) peak = std::max(peak, std::abs(sample));
    const float allowed = kCeiling / peak;
    for (float& sample : out) {
        limiter_gain_ = std::min(allowed, limiter_gain_ + (1 - limiter_gain_) * kRecoveryPerSample);
        sample *= limiter_gain_;
    }
}
