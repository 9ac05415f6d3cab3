/*
 * Turns text of one fixed form into ticks since the first moment of the year 1, and back, through
 * the chrono calendar. Parse settles the shape before it reads a field, and then checks the
 * ranges.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "platform/Format.h"

namespace {

using namespace std::chrono;

// A 0 stands for any digit; the other characters must match exactly.
constexpr std::string_view kShape = "0000-00-00 00:00:00";
constexpr sys_days kFirstDay = year(1) / 1 / 1;

bool HasShape(std::string_view text) {
    // Lengths must agree as well, so in Parse every substr is in range and every ParseInt gets
    // digits only, which is why its result is dereferenced unchecked.
    return std::ranges::equal(text, kShape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trimmed(text);
    if (!HasShape(text)) return std::nullopt;
    const auto field = [text](size_t at, size_t digits = 2) { return *ParseInt(text.substr(at, digits)); };

    const year_month_day date = year(field(0, 4)) / field(5) / field(8);
    // "2023-02-30 00:00:00" has the right shape but is stopped by ok().
    if (!date.ok() || date.year() < year(1) || field(11) > 23 || field(14) > 59 || field(17) > 59) return std::nullopt;
    const seconds elapsed = sys_days(date) - kFirstDay + hours(field(11)) + minutes(field(14)) + seconds(field(17));
    return DateTime{elapsed.count() * kTicksPerSecond};
}

std::string DateTime::ToString() const {
    const sys_seconds moment = kFirstDay + seconds(ticks / kTicksPerSecond);
    const year_month_day date = floor<days>(moment);
    const hh_mm_ss time(moment - sys_days(date));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}
