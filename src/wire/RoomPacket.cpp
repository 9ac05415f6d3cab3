// The kind is one byte. Each value is the index of its type and four bytes, high byte first: the number itself,
// or the length of the text that follows.

#include "wire/RoomPacket.h"

#include <bit>

namespace wire {
namespace {

// In the order of RoomValue's alternatives, since Encode writes a value's index() as its type.
enum Type { kByte, kInt, kFloat, kText };

constexpr size_t kHeadBytes = 5;

struct WordOf {
    uint32_t operator()(uint8_t number) const { return number; }
    uint32_t operator()(int32_t number) const { return static_cast<uint32_t>(number); }
    // The bit pattern, not the number converted: 1.0f goes as 0x3F800000.
    uint32_t operator()(float number) const { return std::bit_cast<uint32_t>(number); }
    uint32_t operator()(const std::string& text) const { return static_cast<uint32_t>(text.size()); }
};

// Takes one value off the front of the view, which then starts at the next. On failure the view
// may have moved already, so Decode gives up the whole packet.
std::optional<RoomValue> TakeValue(std::string_view& bytes) {
    if (bytes.size() < kHeadBytes) return std::nullopt;
    const char type = bytes[0];
    uint32_t word = 0;
    // The cast stops a byte from 0x80 up from being sign-extended over the higher ones. Bytes 00
    // 00 01 02 give 258.
    for (size_t i = 1; i < kHeadBytes; ++i) word = word << 8 | static_cast<uint8_t>(bytes[i]);
    bytes.remove_prefix(kHeadBytes);

    if (type == kByte && word <= UINT8_MAX) return static_cast<uint8_t>(word);
    if (type == kInt) return static_cast<int32_t>(word);
    if (type == kFloat) return std::bit_cast<float>(word);
    // A byte value above 255 ends here too, as does a text longer than what is left.
    if (type != kText || word > bytes.size()) return std::nullopt;
    return std::string(std::exchange(bytes, bytes.substr(word)).substr(0, word));
}

}  // namespace

std::optional<RoomPacket> RoomPacket::Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxBytes) return std::nullopt;
    RoomPacket packet{static_cast<Kind>(bytes[0])};
    // Relies on kOpponentRunsRelay being the last kind: one added after it would be refused.
    if (packet.kind > Kind::kOpponentRunsRelay) return std::nullopt;
    for (bytes.remove_prefix(1); !bytes.empty();) {
        auto value = TakeValue(bytes);
        if (!value) return std::nullopt;
        packet.values.push_back(std::move(*value));
    }
    return packet;
}

std::string RoomPacket::Encode() const {
    std::string bytes(1, static_cast<char>(kind));
    for (const RoomValue& value : values) {
        bytes += static_cast<char>(value.index());
        const uint32_t word = std::visit(WordOf{}, value);
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift);
        if (const auto* text = std::get_if<std::string>(&value)) bytes += *text;
    }
    return bytes;
}

}  // namespace wire
