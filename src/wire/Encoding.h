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

}  // namespace wire
