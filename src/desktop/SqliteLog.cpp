#include "desktop/SqliteLog.h"

#include <cstdint>
#include <map>

namespace {

constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr uint32_t kMagic = 0x377f0682;  // the low bit tells that the sums read words big-endian
constexpr uint32_t kFormat = 3007000;

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<uint8_t>(bytes[at + i]);
    return word;
}

uint32_t LittleEndian(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    for (size_t i = 4; i-- > 0;) word = word << 8 | static_cast<uint8_t>(bytes[at + i]);
    return word;
}

// The log's running sum: each frame's carries on from the one before it.
struct Sum {
    bool big_endian = false;
    uint32_t first = 0, second = 0;

    void Add(std::string_view bytes) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += Word(bytes, at) + second;
            second += Word(bytes, at + 4) + first;
        }
    }
    bool Matches(std::string_view bytes, size_t at) const {
        return BigEndian(bytes, at) == first && BigEndian(bytes, at + 4) == second;
    }
    uint32_t Word(std::string_view bytes, size_t at) const {
        return big_endian ? BigEndian(bytes, at) : LittleEndian(bytes, at);
    }
};

}  // namespace

std::string WithLoggedPages(std::string file, std::string_view log) {
    if (log.size() < kLogHeader || (BigEndian(log, 0) | 1) != (kMagic | 1) || BigEndian(log, 4) != kFormat) {
        return file;
    }
    const size_t page_size = BigEndian(log, 8);
    Sum sum{.big_endian = (BigEndian(log, 0) & 1) != 0};
    sum.Add(log.substr(0, kLogHeader - 8));
    if (page_size < 512 || page_size > 65536 || !sum.Matches(log, kLogHeader - 8)) return file;

    std::map<uint32_t, std::string_view> pending;
    for (size_t at = kLogHeader; at + kFrameHeader + page_size <= log.size(); at += kFrameHeader + page_size) {
        const std::string_view frame = log.substr(at, kFrameHeader + page_size);
        // A frame of an older round of the log keeps that round's salt.
        if (frame.substr(8, 8) != log.substr(16, 8)) break;
        sum.Add(frame.substr(0, 8));
        sum.Add(frame.substr(kFrameHeader));
        if (!sum.Matches(frame, 16)) break;

        const uint32_t page = BigEndian(frame, 0);
        if (page == 0) break;
        pending[page] = frame.substr(kFrameHeader);
        // Only a commit's frame gives the file's size in pages; the pages before it count from then.
        if (const uint32_t pages = BigEndian(frame, 4); pages != 0) {
            file.resize(size_t{pages} * page_size);
            for (const auto& [number, bytes] : pending) {
                if (number <= pages) file.replace(size_t{number - 1} * page_size, page_size, bytes);
            }
            pending.clear();
        }
    }
    return file;
}
