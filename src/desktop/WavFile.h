#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// The samples of a 16-bit mono WAV file. They are mapped, not read, so that opening a long piece of
// music takes no time and only what has been played takes memory.
class WavFile {
public:
    static constexpr int kSampleRate = 44100;

    // A missing file, or one in another format, has no samples.
    explicit WavFile(const std::filesystem::path& file);
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;
    ~WavFile();

    std::span<const int16_t> Samples() const { return samples_; }

private:
    std::span<char> mapping_;
    std::span<const int16_t> samples_;
};
