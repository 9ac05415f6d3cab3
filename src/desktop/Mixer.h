#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "desktop/WavFile.h"
#include "platform/Audio.h"

// Sums the playing voices. A limiter turns the sum down where it would clip.
class Mixer : public AudioDevice {
public:
    Voice Play(const std::filesystem::path& file, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) override;
    void Release(const std::filesystem::path& file) override;

    // The next mono samples, within -1 to 1. The only call for the audio thread.
    void Mix(std::span<float> out);

private:
    struct Playing {
        Voice id;
        std::shared_ptr<const WavFile> wav;
        float volume;
        // What the last buffer ended on; a change is spread over a buffer so that it does not click.
        float gain;
        bool loop;
        size_t position = 0;

        bool Ended() const { return position >= wav->Samples().size(); }
        void AddTo(std::span<float> out);
    };

    std::shared_ptr<const WavFile> Open(const std::filesystem::path& file, bool keep);
    Playing* Find(Voice voice);
    void Limit(std::span<float> out);

    std::map<std::filesystem::path, std::shared_ptr<const WavFile>> kept_;
    Voice last_voice_ = 0;
    float limiter_gain_ = 1;
    std::mutex mutex_;
    std::vector<Playing> voices_;
};
