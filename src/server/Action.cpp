/*
 * Reads whole numbers strictly, for the request values and settings that actions use.
 */
#include "server/Action.h"

#include <charconv>

namespace server {

int Call::Int(std::string_view key) const {
    const auto number = ParseInt(request.Text(key));
    if (!number) throw kMalformed;
    return *number;
}

int Call::Setting(const std::string& key) const {
    const auto setting = options.settings.find(key);
    return setting == options.settings.end() ? 0 : ParseInt(setting->second).value_or(0);
}

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops quietly at the first character it cannot use, so only the check of the end
    // rejects "12a". A number too large for int sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace server
