#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wire {

// What a game sends to the server: texts by key. Their order is part of the checksum.
class RequestObject {
public:
    using Member = std::pair<std::string, std::string>;

    static constexpr std::string_view kChecksumKey = "chk";

    // Nothing unless the text is a JSON object whose values are all strings. Control characters written raw inside
    // them, as older versions did, are read too.
    static std::optional<RequestObject> Parse(std::string_view json);

    // A key that is already there keeps its place.
    void Add(std::string_view key, std::string value);
    void Add(std::string_view key, int value) { Add(key, std::to_string(value)); }
    void Add(std::string_view key, double value) = delete;

    // Null when absent.
    const std::string* Find(std::string_view key) const;

    // Empty when absent.
    std::string Text(std::string_view key) const;

    const std::vector<Member>& Members() const { return members_; }

    std::string ToJson() const;

    // The MD5 of every value but the checksum's own, followed by the salt.
    std::string Checksum(std::string_view salt) const;

private:
    std::vector<Member> members_;
};

}  // namespace wire
