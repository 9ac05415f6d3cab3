/*
 * Rounds play times to hundredths and formats them for display.
 */
#include "game/online/Kelo_Time.h"

#include <cmath>

#include "platform/Format.h"

namespace {

// A restored record can hold any float; this keeps its conversion defined.
constexpr double kLongestSeconds = 1e15;

}  // namespace

std::string Kelo_Time::GetTimeString(float FLOAT_TIME_SEC) {
    const double bounded = std::fmin(std::fmax(FLOAT_TIME_SEC, 0), kLongestSeconds);
    // Rounding comes before the split, so a carry reaches the minutes: 59.999 becomes 60 and
    // prints "01:00.00".
    const auto rounded = static_cast<float>(std::nearbyint(bounded * 100) / 100);
    const auto whole = static_cast<int64_t>(rounded);
    const std::string hours = whole >= 3600 ? Padded(whole / 3600, 2) + ":" : "";
    // Drops the leading zero: "0.50" becomes ".50". Hours appear only from 3600 seconds on.
    const std::string hundredths = Fixed(rounded - std::trunc(rounded), 2).substr(1);
    return hours + Padded(whole / 60 % 60, 2) + ":" + Padded(whole % 60, 2) + hundredths;
}

float Kelo_Time::ToHundredths(float seconds) { return static_cast<float>(std::nearbyint(seconds * 100.0) / 100); }
