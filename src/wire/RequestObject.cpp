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
std::string WellFormed(const std::string& text) { return Tree::parse(Quoted(text)).get<std::string>(); }

}  // namespace

std::optional<RequestObject> RequestObject::Parse(std::string_view json) {
    // Nested values are dropped while parsing: copying a deep one would exhaust the stack.
    const auto keep_flat = [](int depth, Tree::parse_event_t, Tree&) { return depth <= 1; };
    const Tree parsed = Tree::parse(json, keep_flat, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;

    RequestObject request;
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string()) return std::nullopt;
        request.members_.emplace_back(key, value.get<std::string>());
    }
    return request;
}

void RequestObject::Add(std::string_view key, std::string value) {
    value = WellFormed(value);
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
