#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers to and from text, whatever the C locale says.
std::string Padded(int64_t value, int digits);  // 7, 3 -> "007"
std::string Grouped(int64_t value);             // 12345 -> "12,345"
std::string Shortest(float value);              // the fewest digits that read back the same: "1.5", "2"
std::string Shortest(double value);
std::string Significant(float value, int digits);  // at most that many: 35.270004, 7 -> "35.27"
std::string Fixed(double value, int decimals);
std::optional<int> ParseInt(std::string_view text);  // the whole text, blanks around it aside
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);

// Bytes that are not UTF-8 decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string ToUpper(std::string_view text);  // of any script
