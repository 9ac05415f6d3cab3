#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Service.h"

using PrefValue = std::variant<int, int64_t, float, double, bool, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
// A key without a value was deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

// Where preferences outlive the process. Without one they stay in memory.
class PrefStore : public Service<PrefStore> {
public:
    virtual PrefValues ReadAll() { return {}; }
    // Stores all of the changes or none of them.
    virtual bool Write(const PrefChanges&) { return true; }
};

// The key-value preferences. A number reads as any type of number that can hold it; a text is never a number.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static int64_t GetLong(std::string_view key, int64_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetLong(std::string_view key, int64_t value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetDouble(std::string_view key, double value) { Set(key, value); }
    static void SetBool(std::string_view key, bool value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Has the end of this frame try the disk even if it just failed. Nothing is written sooner,
    // since that would split the frame's transaction.
    static void Save();

    static const PrefValue* Find(std::string_view key);
    static void Set(std::string_view key, PrefValue value);
    static const PrefValues& All();

    // Takes the values of the installed store in place of those in memory.
    static void Load();
    // Writes the changes since the last commit as one transaction. The engine calls it once a frame.
    static void Commit();
    // The store refused the last commit; its changes are kept and go out with a later one.
    static bool IsFailing();
};
