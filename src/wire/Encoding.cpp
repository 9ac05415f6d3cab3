/*
 * Turns bytes into Base64 or hex and reads Base64 back, and hashes texts with OpenSSL. Both hashes
 * let the library fill a buffer of its largest digest size, cut that to the size reported and pass
 * it through ToHex. Nothing is kept between calls.
 */
#include "wire/Encoding.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <stdexcept>

namespace wire {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // One byte more than the digits, for the NUL that EVP_EncodeBlock writes after them; the
    // resize to the returned length drops it. Four bytes need 8 digits, so 9 are reserved.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes padding anywhere and decodes it as zeros, so both are dealt with here.
    const size_t digits = std::min(packed.find_first_not_of(kAlphabet), packed.size());
    const size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(WritableBytes(bytes), Bytes(packed), static_cast<int>(packed.size()));
    // "QQ==" has padding 2: its one group decodes to 3 bytes, of which 1 stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The unsigned type keeps a byte from 0x80 up from giving a negative index.
    for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    return hex;
}

std::string Md5Hex(std::string_view text) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    EVP_Digest(text.data(), text.size(), WritableBytes(digest), &size, EVP_md5(), nullptr);
    digest.resize(size);
    return ToHex(digest);
}

std::string KeyedHash(std::string_view key, std::string_view text) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    // HMAC returns null when it fails; throwing keeps an unfilled digest from passing as a hash.
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), WritableBytes(digest),
              &size)) {
        throw std::runtime_error("hashing failed");
    }
    digest.resize(size);
    return ToHex(digest);
}

// Stored files hold it: the key must never change.
std::string AccountHash(std::string_view account_id) { return KeyedHash("account", account_id); }

}  // namespace wire
