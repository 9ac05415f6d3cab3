#include "soak/Belongings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/data/ProfileKeys.h"
#include "platform/Prefs.h"

namespace {

using namespace profile_keys;
using Profile = DB_PlayerGameData;

constexpr const char* kBalances[] = {kCoin.name, kCoinCumulative.name, kDiamond.name, kChampsCoin.name};

constexpr const char* kKeptForEver[] = {
    Profile::PREF_NAME_COLLECTION_CHARACTER_01,
    Profile::PREF_NAME_COLLECTION_SANDBAG_01,
    Profile::PREF_NAME_COLLECTION_HIT_01,
    Profile::PREF_NAME_COLLECTION_PLACE_01,
    kInfinityAdFree.name,
    kInfinityTrainer.name,
    kInfinityDoubleCoin.name,
    kInfinityQuadrupleCoin.name,
    kInfinityOctupleCoin.name,
    kInfinityChampsCoin.name,
};

// A perk reads as a collection of one.
std::string Digits(const std::string& key) { return Prefs::GetString(key, std::to_string(Prefs::GetInt(key))); }

bool Covers(const std::string& now, const std::string& before) {
    for (size_t item = 0; item < before.size(); ++item) {
        if (before[item] > (item < now.size() ? now[item] : '0')) return false;
    }
    return true;
}

}  // namespace

void Belongings::Check() {
    for (const std::string edition : {"", "_P"}) {
        const std::string player = "player-1" + edition;
        CheckAccount(player, player);
        CheckAccount("GUEST_ID" + edition, player);
    }
}

// What a guest owns may move to the account that signs in: its heir.
void Belongings::CheckAccount(const std::string& account, const std::string& heir) {
    for (const char* name : kBalances) {
        const int balance = Prefs::GetInt(account + name);
        if (balance < 0) throw std::runtime_error(fmt::format("{}{} is {}", account, name, balance));
    }
    for (const char* name : kKeptForEver) {
        const std::string key = account + name;
        const std::string now = Digits(key);
        const std::string before = std::exchange(digits_[key], now);
        if (Covers(now, before) || Covers(Digits(heir + name), before)) continue;
        throw std::runtime_error(fmt::format("{} was\n{}\nand is\n{}", key, before, now));
    }
}
