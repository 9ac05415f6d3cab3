#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date and time of day without a time zone. The default is the first moment of the year 1.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    static constexpr DateTime UnixEpoch() { return {62'135'596'800 * kTicksPerSecond}; }

    // Both use the form "yyyy-MM-dd HH:mm:ss". White space around the text is allowed.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    constexpr double SecondsSince(DateTime origin) const {
        return static_cast<double>(ticks - origin.ticks) / kTicksPerSecond;
    }

    bool operator==(const DateTime&) const = default;

    int64_t ticks = 0;
};
