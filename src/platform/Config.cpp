/*
 * Keeps a flat, sorted map from dotted keys to typed values. Loading the defaults flattens nested
 * TOML tables into it and so fixes the keys and their types; overrides pass through Set, which
 * swaps a value only for one of the same type. The getters look a key up and check its type, and
 * every refusal ends in a ConfigError. The defaults must therefore be loaded before anything is
 * read or overridden.
 */
#include "platform/Config.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <array>
#include <climits>
#include <cmath>
#include <map>

namespace {

using Values = std::map<std::string, Config::Value, std::less<>>;

// In the order of Config::Value.
constexpr std::array kTypeNames = {"true or false", "a number", "a text", "a list of texts"};

Values values;

[[noreturn]] void Reject(std::string_view key, std::string_view why) {
    throw ConfigError(fmt::format("configuration value {} {}", key, why));
}

Config::Value& Find(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) Reject(key, "is unknown");
    return found->second;
}

template <class T>
const T& Get(std::string_view key) {
    const Config::Value& value = Find(key);
    // The message names the type that the value has, not the one asked for: Number() on a text
    // reports "is a text".
    if (!std::holds_alternative<T>(value)) Reject(key, fmt::format("is {}", kTypeNames[value.index()]));
    return std::get<T>(value);
}

Config::Value Convert(const std::string& key, const toml::node& node) {
    if (node.is_boolean()) return node.as_boolean()->get();
    if (node.is_string()) return node.as_string()->get();
    // Whole numbers are read as doubles too, so a user may write 1 where the default is 1.5
    // without changing the type. Infinity and NaN fall through to the rejection below, as dates
    // do.
    if (const auto number = node.value<double>(); number && std::isfinite(*number)) return *number;
    if (!node.is_array()) Reject(key, "has a type that the game does not use");
    std::vector<std::string> list;
    for (const auto& item : *node.as_array()) {
        if (!item.is_string()) Reject(key, "may only list texts");
        list.push_back(item.as_string()->get());
    }
    return list;
}

void Flatten(const toml::table& table, const std::string& prefix, Values& out) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (node.is_table()) {
            // The prefix grows by a level at each call: c in table [a.b] ends up as "a.b.c". An
            // empty table leaves no key.
            Flatten(*node.as_table(), key + '.', out);
        } else {
            out[key] = Convert(key, node);
        }
    }
}

Values Read(const std::filesystem::path& file) {
    try {
        Values read;
        Flatten(toml::parse_file(file.string()), "", read);
        return read;
    } catch (const toml::parse_error& error) {
        throw ConfigError(fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
    }
}

}  // namespace

const std::string& Config::Text(std::string_view key) { return Get<std::string>(key); }
const std::vector<std::string>& Config::List(std::string_view key) { return Get<std::vector<std::string>>(key); }
double Config::Number(std::string_view key) { return Get<double>(key); }
bool Config::Flag(std::string_view key) { return Get<bool>(key); }
const Config::Value& Config::Any(std::string_view key) { return Find(key); }

int Config::Int(std::string_view key) {
    const double number = Number(key);
    // The range is checked before the cast, because casting a double that int cannot hold is
    // undefined. The check is symmetric, so -2147483647 is the lowest value let through.
    if (number != std::trunc(number) || std::abs(number) > INT_MAX) Reject(key, "must be a whole number");
    return static_cast<int>(number);
}

std::vector<std::string> Config::Keys(std::string_view section) {
    // The dot keeps section "ui" from matching "uikit.x". A key of a nested table keeps the rest
    // of its path: "ui.font.size" is returned as "font.size".
    const std::string prefix = std::string(section) + '.';
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) {
        if (key.starts_with(prefix)) keys.push_back(key.substr(prefix.size()));
    }
    return keys;
}

// A file that fails to read throws before the assignment and leaves the old values. On success,
// references from Text, List and Any to the old values are no longer valid.
void Config::LoadDefaults(const std::filesystem::path& file) { values = Read(file); }

void Config::Override(const std::filesystem::path& file) {
    for (auto& [key, value] : Read(file)) Set(key, std::move(value));
}

void Config::Set(std::string_view key, Value value) {
    Value& current = Find(key);
    if (current.index() != value.index()) Reject(key, fmt::format("must be {}", kTypeNames[current.index()]));
    current = std::move(value);
}
