/*
 * Keeps the preferences in memory and passes changes to the store in batches. Set and DeleteKey
 * update `values` at once and note the latest state of the key in `changes`, which Commit hands
 * over as a whole. Reads are answered from memory; only Load and Commit turn to the store.
 */
#include "platform/Prefs.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

constexpr int kCommitsBetweenRetries = 60;

PrefValues values;
PrefChanges changes;
bool failing = false;
int commits_to_skip = 0;

template <class Wanted, class Stored>
bool Fits(Stored value) {
    // The same type passes as it is, and any number can become a bool, true unless 0. Otherwise
    // the range decides: 3000000000 read as an int gives the fallback, while 3.7 fits and is cut
    // to 3.
    if constexpr (std::is_same_v<Wanted, Stored> || std::is_same_v<Wanted, bool>) return true;
    const auto wide = static_cast<long double>(value);
    return wide >= std::numeric_limits<Wanted>::lowest() && wide <= std::numeric_limits<Wanted>::max();
}

template <class Wanted>
Wanted GetNumber(std::string_view key, Wanted fallback) {
    const PrefValue* value = Prefs::Find(key);
    if (!value) return fallback;
    const auto convert = [fallback]<class Stored>(const Stored& stored) {
        if constexpr (std::is_arithmetic_v<Stored>) {
            if (Fits<Wanted>(stored)) return static_cast<Wanted>(stored);
        }
        return fallback;
    };
    return std::visit(convert, *value);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }
int64_t Prefs::GetLong(std::string_view key, int64_t fallback) { return GetNumber(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }
double Prefs::GetDouble(std::string_view key, double fallback) { return GetNumber(key, fallback); }
bool Prefs::GetBool(std::string_view key, bool fallback) { return GetNumber(key, fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    // get_if gives null for a null pointer too, so a missing key and a value of another type both
    // end at the fallback.
    const auto* text = std::get_if<std::string>(Find(key));
    return text ? *text : std::string(fallback);
}

void Prefs::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // Copies the key before the erase, since DeleteAll passes a view into the very entry that
    // goes.
    changes[found->first] = std::nullopt;
    values.erase(found);
}

void Prefs::DeleteAll() {
    while (!values.empty()) DeleteKey(values.begin()->first);
}

void Prefs::Save() { commits_to_skip = 0; }

const PrefValue* Prefs::Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Prefs::Set(std::string_view key, PrefValue value) {
    // The type counts as well: an int 1 over a stored int64_t 1 is a change.
    if (const PrefValue* current = Find(key); current && *current == value) return;
    changes.insert_or_assign(std::string(key), value);
    values.insert_or_assign(std::string(key), std::move(value));
}

const PrefValues& Prefs::All() { return values; }

void Prefs::Load() {
    values = PrefStore::Get().ReadAll();
    // Changes that were not committed yet are dropped along with the old values.
    changes.clear();
    failing = false;
    commits_to_skip = 0;
}

void Prefs::Commit() {
    if (changes.empty()) return;
    // After a refusal 60 commits pass without a try and the 61st writes again, unless Save clears
    // the count.
    if (commits_to_skip > 0) {
        --commits_to_skip;
        return;
    }
    failing = !PrefStore::Get().Write(changes);
    if (failing) {
        commits_to_skip = kCommitsBetweenRetries;
    } else {
        changes.clear();
    }
}

bool Prefs::IsFailing() { return failing; }
