#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Requests and replies travel as a Base64 cipher text between three stray characters on either side.
namespace wire {

// The form field that holds a request.
inline constexpr char kRequestField[] = "d";

// A reply's envelope follows this; whatever precedes it is ignored.
inline constexpr std::string_view kReplyMarker = "D:::";

// The script, beside the action path, that answers with the server's date and time.
inline constexpr char kServerTimeScript[] = "server_time_check.php";

// `draw(n)` gives a number from 0 to n - 1; it picks the stray characters out of the cipher text.
std::string Wrap(std::string_view cipher_text, const std::function<int(int)>& draw);

// The cipher text; nothing when the envelope is too short to be one.
std::optional<std::string_view> Unwrap(std::string_view envelope);

}  // namespace wire
