#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Names the file or key at fault.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The values of config/default.toml by "section.key". Asking for a key that it lacks, or for
// another type, is a bug and throws.
class Config {
public:
    using Value = std::variant<bool, double, std::string, std::vector<std::string>>;

    static const std::string& Text(std::string_view key);
    static const std::vector<std::string>& List(std::string_view key);
    static double Number(std::string_view key);
    static int Int(std::string_view key);
    static bool Flag(std::string_view key);
    static const Value& Any(std::string_view key);
    // The keys of a section, without the section's name.
    static std::vector<std::string> Keys(std::string_view section);

    // Replaces everything with the file's values, which settle what keys there are and their types.
    static void LoadDefaults(const std::filesystem::path& file);
    // A user's file: it may only change values.
    static void Override(const std::filesystem::path& file);
    static void Set(std::string_view key, Value value);
};
