/*
 * Reads, holds and writes JSON trees, leaving the parsing and the quoting to nlohmann. Parse
 * builds that library's tree and FromTree copies it into Json nodes. Scalars are kept as text and
 * converted when asked for, while arrays and objects share items_, with an object's keys_ running
 * parallel to it.
 */
#include "platform/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Tree = nlohmann::ordered_json;

// Bounds the recursion of FromTree over parsed text.
constexpr int kMaxDepth = 64;

Json FromTree(const Tree& tree) {
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_boolean()) return tree.get<bool>();
    // Asked before the signed test, which is true for unsigned numbers as well; one above the
    // int64_t range would not survive that branch.
    if (tree.is_number_unsigned()) return tree.get<uint64_t>();
    if (tree.is_number_integer()) return tree.get<int64_t>();
    if (tree.is_number()) return tree.get<double>();
    if (tree.is_null()) return {};
    Json json = tree.is_array() ? Json::Array() : Json::Object();
    for (const auto& item : tree.items()) {
        tree.is_array() ? json.Append(FromTree(item.value())) : json.Add(item.key(), FromTree(item.value()));
    }
    return json;
}

// The whole text has to be a number that fits: " +7 " gives 7, but "12px", "1.5" as an int and
// "3000000000" as a 32-bit int give 0. The finite test turns away "inf" and "nan", which
// from_chars accepts.
template <class Number>
Number ParseOrZero(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
    // For blank text find_last_not_of yields npos, and adding 1 wraps it to 0, which leaves an
    // empty view and so the result 0.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number) ? number : Number{};
}

std::string Quoted(const std::string& text) { return Tree(text).dump(-1, ' ', false, Tree::error_handler_t::replace); }

}  // namespace

// Has its own overload so that 0.1f is written as 0.1 and not with the extra digits of its double.
// JSON has no infinity or NaN, so these become 0.
Json::Json(float number) : kind_(Kind::kNumber), text_(fmt::format("{}", std::isfinite(number) ? number : 0)) {}
Json::Json(double number) : kind_(Kind::kNumber), text_(fmt::format("{}", std::isfinite(number) ? number : 0)) {}

Json Json::Object(Members members) {
    Json json;
    json.Become(Kind::kObject);
    for (const auto& [key, value] : members) json.Add(key, value);
    return json;
}

Json Json::Array(std::vector<Json> items) {
    Json json;
    json.Become(Kind::kArray);
    json.items_ = std::move(items);
    return json;
}

std::optional<Json> Json::Parse(std::string_view text) {
    bool too_deep = false;
    const auto watch_depth = [&](int depth, Tree::parse_event_t, Tree&) {
        too_deep |= depth > kMaxDepth;
        return !too_deep;
    };
    const Tree tree = Tree::parse(text, watch_depth, /*allow_exceptions=*/false);
    // too_deep is tested by itself, since refusing the deep values could leave a tree that looks
    // valid but is cut short.
    if (too_deep || tree.is_discarded()) return std::nullopt;
    return FromTree(tree);
}

const Json& Json::operator[](int index) const {
    static const Json missing;
    // Also catches the -1 of Last on an empty node and the Count() that IndexOf returns for an
    // unknown key.
    return index >= 0 && index < Count() ? items_[index] : missing;
}

int Json::AsInt() const { return ParseOrZero<int>(text_); }
int64_t Json::AsLong() const { return ParseOrZero<int64_t>(text_); }
float Json::AsFloat() const { return ParseOrZero<float>(text_); }
double Json::AsDouble() const { return ParseOrZero<double>(text_); }

Json& Json::Add(std::string_view key, Json value) {
    Become(Kind::kObject);
    if (const int index = IndexOf(key); index < Count()) {
        items_[index] = std::move(value);
    } else {
        keys_.emplace_back(key);
        items_.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Append(Json value) {
    Become(Kind::kArray);
    items_.push_back(std::move(value));
    return *this;
}

std::string Json::ToString() const {
    if (kind_ == Kind::kNull) return "null";
    if (kind_ == Kind::kText) return Quoted(text_);
    if (kind_ == Kind::kBool || kind_ == Kind::kNumber) return text_;
    std::string inside;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) inside += ',';
        if (kind_ == Kind::kObject) inside += Quoted(keys_[i]) + ':';
        inside += items_[i].ToString();
    }
    return kind_ == Kind::kObject ? '{' + inside + '}' : '[' + inside + ']';
}

int Json::IndexOf(std::string_view key) const {
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? Count() : static_cast<int>(found - keys_.begin());
}

// Changing the kind discards the old content; the same kind keeps it, so that Add and Append can
// build up a node.
void Json::Become(Kind kind) {
    if (kind_ == kind) return;
    *this = Json();
    kind_ = kind;
}
