#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wire {

std::string ToBase64(std::string_view bytes);

// Nothing when the text is not padded Base64. White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

std::string Md5Hex(std::string_view text);

// HMAC-SHA256, as hex.
std::string KeyedHash(std::string_view key, std::string_view text);

// What the game server files an account under, and the relay knows it by. The id itself is the account's
// secret: whoever holds it can act as that player.
std::string AccountHash(std::string_view account_id);

}  // namespace wire
