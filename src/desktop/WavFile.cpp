/*
 * Maps a whole WAV file into memory and finds its samples there without copying them. The
 * constructor looks up the format chunk, then the data chunk, and leaves samples_ empty if the
 * file does not fit. samples_ points into mapping_, so a span from Samples() must not outlive the
 * WavFile.
 */
#include "desktop/WavFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

template <class Number>
Number NumberAt(std::string_view bytes, size_t offset) {
    // Bytes past the end read as zero, so a missing or short format chunk fails IsPlayable.
    Number number{};
    if (offset + sizeof number <= bytes.size()) std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

std::string_view FindChunk(std::string_view wav, std::string_view id) {
    constexpr size_t kFileHeader = 12, kChunkHeader = 8;
    for (size_t at = kFileHeader; at + kChunkHeader <= wav.size();) {
        const size_t size = NumberAt<uint32_t>(wav, at + 4);
        if (wav.substr(at, 4) == id) return wav.substr(at + kChunkHeader, size);
        // Chunks are padded to even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeader + size + size % 2;
    }
    return {};
}

bool IsPlayable(std::string_view format) {
    constexpr uint16_t kPcm = 1, kChannels = 1, kBits = 16;
    return NumberAt<uint16_t>(format, 0) == kPcm && NumberAt<uint16_t>(format, 2) == kChannels &&
           NumberAt<uint32_t>(format, 4) == WavFile::kSampleRate && NumberAt<uint16_t>(format, 14) == kBits;
}

std::span<char> Map(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    const size_t size = std::max<off_t>(lseek(descriptor, 0, SEEK_END), 0);
    // An empty file, or a failed lseek, gives size 0, which mmap refuses. The mapping outlives the
    // descriptor.
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (start == MAP_FAILED) return {};
    madvise(start, size, MADV_WILLNEED);
    return {static_cast<char*>(start), size};
}

}  // namespace

WavFile::WavFile(const std::filesystem::path& file) : mapping_(Map(file)) {
    const std::string_view wav(mapping_.data(), mapping_.size());
    if (!wav.starts_with("RIFF") || !IsPlayable(FindChunk(wav, "fmt "))) return;
    const std::string_view data = FindChunk(wav, "data");
    samples_ = {reinterpret_cast<const int16_t*>(data.data()), data.size() / sizeof(int16_t)};
}

WavFile::~WavFile() {
    if (!mapping_.empty()) munmap(mapping_.data(), mapping_.size());
}
