// The profile's way into the preference store, and the move of a guest's progress into an account.

#include "game/data/DB_PlayerGameData.h"
#include "game/data/ProfileKeys.h"
#include "game/online/OS_Support.h"
#include "platform/Prefs.h"

using namespace profile_keys;

namespace {

using Profile = DB_PlayerGameData;

// The same bare key names one entry for the guest and one for the account, told apart by the id in
// front. Keys passed to the methods below must be bare; an id already in front would be added
// twice and reach another entry.
std::string GuestKey(const std::string& key) { return OS_Support::GuestId() + key; }
std::string AccountKey(const std::string& key) { return OS_Support::GPGS_ID + key; }

void Save(const std::string& key, PrefValue value) {
    Prefs::Set(key, std::move(value));
    Prefs::Save();
}

// What follows a guest into an account. The newbie stage, the best score, auras and the draw seed stay behind.
constexpr const char* kMovedKeys[] = {
    kCurrentCharacter,
    kCurrentSandbag,
    kCurrentHit,
    kCurrentPlace,
    kHitTop.name,
    kMaxComboTop.name,
    kMaxPlaytimeTop.name,
    kTotalHit.name,
    kJabJabHitTop.name,
    kAssaultHitTop.name,
    kFastestTime.name,
    kCoin.name,
    kCoinCumulative.name,
    kDiamond.name,
    kChampsCoin.name,
    kChampsCoinCooltime.name,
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
    kTotalChampsAiMatch.name,
    kTotalChampsAiWin.name,
    kTotalChampsRealMatch.name,
    kTotalChampsRealWin.name,
    kTotalChampsFriendlyMatch.name,
    kTotalChampsFriendlyWin.name,
    kChampsWinningStreak.name,
    kGachaRandomUsingCount.name,
    kEventTimeGiftCoin.name,
    kPlayingTotalCountNormal.name,
    kBoxOpenCount.name,
    kBoxOpenDate.name,
    kAttendanceDay.name,
    kAttendanceDate.name,
    kClockDifference.name,
    kGachaMustNewRate.name,
    Profile::kGiftBoxOfferedKey,
};

}  // namespace

// The account id is read anew on each call, so once it changes these getters reach the entries of
// the new account without further steps.
int Profile::GetPrefInt(const std::string& key, int base) { return Prefs::GetInt(AccountKey(key), base); }
int64_t Profile::GetPrefLong(const std::string& key, int64_t base) { return Prefs::GetLong(AccountKey(key), base); }
float Profile::GetPrefFloat(const std::string& key, float base) { return Prefs::GetFloat(AccountKey(key), base); }
double Profile::GetPrefDouble(const std::string& key, double base) { return Prefs::GetDouble(AccountKey(key), base); }
bool Profile::GetPrefBool(const std::string& key, bool base) { return Prefs::GetBool(AccountKey(key), base); }

std::string Profile::GetPrefString(const std::string& key, const std::string& base) {
    return Prefs::GetString(AccountKey(key), base);
}

void Profile::SetPrefInt(const std::string& key, int value, bool non_instance_save) {
    Prefs::SetInt(AccountKey(key), value);
    // With the flag set the value is written but not saved, so a caller with several writes can
    // save once at the end.
    if (!non_instance_save) Prefs::Save();
}

void Profile::SetPrefLong(const std::string& key, int64_t value) { Save(AccountKey(key), value); }
void Profile::SetPrefFloat(const std::string& key, float value) { Save(AccountKey(key), value); }
void Profile::SetPrefDouble(const std::string& key, double value) { Save(AccountKey(key), value); }
void Profile::SetPrefBool(const std::string& key, bool value) { Save(AccountKey(key), value); }

std::string Profile::SetPrefString(const std::string& key, const std::string& value) {
    Save(AccountKey(key), value);
    return value;
}

int Profile::GetPref_GuestInt(const std::string& key, int base) { return Prefs::GetInt(GuestKey(key), base); }
float Profile::GetPref_GuestfFloat(const std::string& key, float base) { return Prefs::GetFloat(GuestKey(key), base); }
bool Profile::GetPref_GuestfBool(const std::string& key, bool base) { return Prefs::GetBool(GuestKey(key), base); }

int64_t Profile::GetPref_GuestfLong(const std::string& key, int64_t base) {
    return Prefs::GetLong(GuestKey(key), base);
}

double Profile::GetPref_GuestfDouble(const std::string& key, double base) {
    return Prefs::GetDouble(GuestKey(key), base);
}

std::string Profile::GetPref_GuestString(const std::string& key, const std::string& base) {
    return Prefs::GetString(GuestKey(key), base);
}

void Profile::SetPref_GuestInt(const std::string& key, int value) { Save(GuestKey(key), value); }
void Profile::SetPref_GuestLong(const std::string& key, int64_t value) { Save(GuestKey(key), value); }
void Profile::SetPref_GuestFloat(const std::string& key, float value) { Save(GuestKey(key), value); }
void Profile::SetPref_GuestDouble(const std::string& key, double value) { Save(GuestKey(key), value); }
void Profile::SetPref_GuestBool(const std::string& key, bool value) { Save(GuestKey(key), value); }
// Unlike the guest setters, this leaves the saving to a later Prefs::Save.
void Profile::DeletePref_GuestKey(const std::string& key) { Prefs::DeleteKey(GuestKey(key)); }

std::string Profile::SetPref_GuestString(const std::string& key, const std::string& value) {
    Save(GuestKey(key), value);
    return value;
}

bool Profile::LoadFromGuestData() {
    if (OS_Support::IsGuestAccount()) return false;  // It would be copied onto itself and then deleted.
    // An absent entry reads as 0, so this stops when there is no guest progress, before the
    // account is touched. Both values must be nonzero. As the move deletes the guest's entries, a
    // second call ends here as well.
    if (GetPref_GuestInt(kCoin.name, 0) == 0 || GetPref_GuestInt(kHitTop.name, 0) == 0) return false;

    // Straight from key to key: the records must not be submitted as new ones.
    for (const char* key : kMovedKeys) {
        // Keys the guest has not stored are skipped, and the account keeps its own value for them;
        // those found replace it. The value is passed on whatever its type, and Save takes a copy,
        // so the pointer is not needed once the store changes.
        if (const PrefValue* value = Prefs::Find(GuestKey(key))) Save(AccountKey(key), *value);
    }
    // These flags open the ranking submission in the record setters, from the next better result
    // on.
    isHitTopPutRankingAvailable = isModeJabJabHitTopPutRankingAvailable = true;
    isModeAssultHitTopPutRankingAvailable = isFastestComplteTopPutRankingAvailable = true;
    STATE_LOGIN_FROM_GUEST_TO_GAMESERVICE_ACCOUNT = true;
    // Comes after the whole copy, never during it: each copied value is already saved, so a stop
    // before this point leaves the guest's entries in place for another try.
    RemoveGuestAccountData();
    // The copies went past held_ and the collection strings, which may still hold what the account
    // had before.
    ReloadHeldValues();
    return true;
}

void Profile::RemoveGuestAccountData() {
    // Uses the same list as the move, so whatever is not moved is not deleted either. Called
    // alone, it removes the guest's progress without copying it.
    for (const char* key : kMovedKeys) DeletePref_GuestKey(key);
}
