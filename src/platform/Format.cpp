/*
 * Converts between numbers and text with from_chars and fmt, which ignore the C locale, and
 * between UTF-8 and code points by hand. The three parsers share one template that accepts only a
 * whole text. ToUpper decodes, maps each code point and encodes again, so broken bytes come out as
 * replacement characters.
 */
#include "platform/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <clocale>
#include <cwctype>

namespace {

constexpr char32_t kReplacement = 0xfffd;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" is left as it is
    // and fails, instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end and is refused; empty and overflowing texts set the error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Takes one character off the front; of a broken sequence only the first byte.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const size_t more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // Refuses a stray continuation byte, a lead beyond Unicode's range and a sequence cut off by
    // the end of the text. Only the lead has been consumed, so decoding resumes at the very next
    // byte.
    if (lead < 0xc0 || lead > 0xf4 || text.size() < more) return kReplacement;

    // The mask keeps the lead's payload bits: for e2 82 ac, `more` is 2, the mask is 0x0f and the
    // code grows from 0x2 through 0x82 to 0x20ac.
    char32_t code = lead & (0x3f >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3f);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses forms longer than needed, such as c0 80 for 0, and surrogates, which are not
    // characters.
    if (code < kSmallest[more] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return kReplacement;
    text.remove_prefix(more);
    return code;
}

}  // namespace

// The width includes the sign, so a negative value gets one more: -7, 3 gives "-007".
std::string Padded(int64_t value, int digits) { return fmt::format("{:0{}}", value, digits + (value < 0)); }

std::string Grouped(int64_t value) {
    std::string text = std::to_string(value);
    // Works from the right, so earlier insertions do not shift later places. The bound keeps a
    // comma from following the sign: -123456 becomes "-123,456", not "-,123,456".
    for (auto place = std::ssize(text) - 3; place > (value < 0); place -= 3) text.insert(place, ",");
    return text;
}

std::string Shortest(float value) { return fmt::format("{}", value); }
std::string Shortest(double value) { return fmt::format("{}", value); }
std::string Significant(float value, int digits) { return fmt::format("{:.{}g}", value, digits); }

std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return Parse<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // There is always one piece more than there are separators: "a,,b" gives "a", "" and "b", and
    // an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr unsigned kLead[] = {0, 0xc0, 0xe0, 0xf0};
        // 0x20ac has two further bytes: the lead is 0xe0 | 0x2, then come 0x82 and 0xac.
        encoded += static_cast<char>(kLead[more] | code >> 6 * more);
        for (int i = more - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return encoded;
}

std::string ToUpper(std::string_view text) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string upper = DecodeUtf8(text);
    for (char32_t& code : upper) code = unicode ? towupper_l(code, unicode) : std::towupper(code);
    return EncodeUtf8(upper);
}
