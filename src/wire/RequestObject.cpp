#include "wire/RequestObject.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "wire/Encoding.h"

namespace wire {
namespace {

using Tree = nlohmann::ordered_json;

// As the library writes a text: every control character escaped, every other character as it is, and bytes
// that are no UTF-8 as U+FFFD.
std::string Quoted(const std::string& text) { return Tree(text).dump(-1, ' ', false, Tree::error_handler_t::replace); }

// Done as a value is added, before the checksum sees it, so that the checksum covers the text that is sent.
// ASCII, the usual case, needs no look: a reply adds a value for every cell of its rows.
std::string WellFormed(std::string text) {
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return text;
    return Tree::parse(Quoted(text)).get<std::string>();
}

// Nested values are dropped while parsing: copying a deep one would exhaust the stack.
Tree ParsedFlat(std::string_view json) {
    const auto keep_flat = [](int depth, Tree::parse_event_t, Tree&) { return depth <= 1; };
    return Tree::parse(json, keep_flat, /*allow_exceptions=*/false);
}

// Older versions wrote most control characters raw. Between the texts they wrote only braces, quotes, colons, commas
// and blanks, so such a character stood inside a text, where escaped it reads as what was meant.
std::string WithControlsEscaped(std::string_view json) {
    std::string escaped;
    for (const char& c : json) {
        escaped += static_cast<unsigned char>(c) < ' ' ? "\\u00" + ToHex({&c, 1}) : std::string(1, c);
    }
    return escaped;
}

}  // namespace

std::optional<RequestObject> RequestObject::Parse(std::string_view json) {
    Tree parsed = ParsedFlat(json);
    if (parsed.is_discarded()) parsed = ParsedFlat(WithControlsEscaped(json));
    if (!parsed.is_object()) return std::nullopt;

    RequestObject request;
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string()) return std::nullopt;
        request.members_.emplace_back(key, value.get<std::string>());
    }
    return request;
}

void RequestObject::Add(std::string_view key, std::string value) {
    value = WellFormed(std::move(value));
    const auto member = std::ranges::find(members_, key, &Member::first);
    if (member == members_.end()) {
        members_.emplace_back(key, std::move(value));
    } else {
        member->second = std::move(value);
    }
}

const std::string* RequestObject::Find(std::string_view key) const {
    const auto member = std::ranges::find(members_, key, &Member::first);
    return member == members_.end() ? nullptr : &member->second;
}

std::string RequestObject::Text(std::string_view key) const {
    const std::string* value = Find(key);
    return value ? *value : std::string();
}

std::string RequestObject::ToJson() const {
    std::string body;
    for (const auto& [key, value] : members_) body += (body.empty() ? "" : ", ") + Quoted(key) + ':' + Quoted(value);
    return '{' + body + '}';
}

std::string RequestObject::Checksum(std::string_view salt) const {
    std::string joined;
    for (const auto& [key, value] : members_) {
        if (key != kChecksumKey) joined += value;
    }
    return Md5Hex(joined.append(salt));
}

}  // namespace wire
