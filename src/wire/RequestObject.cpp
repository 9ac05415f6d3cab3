#include "wire/RequestObject.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "wire/Encoding.h"

namespace wire {
namespace {

std::string Quoted(std::string_view text) {
    constexpr std::string_view kSpecial = "\\\"\b\t\n\f\r";
    constexpr std::string_view kEscaped = "\\\"btnfr";
    std::string quoted = "\"";
    for (const char c : text) {
        const size_t special = kSpecial.find(c);
        if (special == std::string_view::npos) {
            quoted += c;
        } else {
            quoted += {'\\', kEscaped[special]};
        }
    }
    return quoted + '"';
}

}  // namespace

std::optional<RequestObject> RequestObject::Parse(std::string_view json) {
    using Json = nlohmann::ordered_json;
    // Nested values are dropped while parsing: copying a deep one would exhaust the stack.
    const auto keep_flat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    const Json parsed = Json::parse(json, keep_flat, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;

    RequestObject request;
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string()) return std::nullopt;
        request.members_.emplace_back(key, value.get<std::string>());
    }
    return request;
}

void RequestObject::Add(std::string_view key, std::string value) {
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
