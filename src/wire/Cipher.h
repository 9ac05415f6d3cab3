#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wire {

// Rijndael with a 128-bit key and 256-bit blocks, in CBC mode with zero padding. AES only has the
// 128-bit block, so no library offers this.
struct KeyPair {
    static constexpr size_t kKeyBytes = 16;
    static constexpr size_t kBlockBytes = 32;

    std::string key;
    std::string iv;

    bool IsValid() const { return key.size() == kKeyBytes && iv.size() == kBlockBytes; }
};

// Both give nothing for an invalid pair; deciphering also for bytes that are not whole blocks.
std::optional<std::string> EncipherBytes(std::string_view plain, const KeyPair& pair);
std::optional<std::string> DecipherBytes(std::string_view cipher, const KeyPair& pair);

// The cipher bytes of a text, as Base64.
std::optional<std::string> EncipherText(std::string_view text, const KeyPair& pair);

// The first line of the deciphered bytes, without any NUL.
std::optional<std::string> DecipherLine(std::string_view cipher, const KeyPair& pair);

}  // namespace wire
