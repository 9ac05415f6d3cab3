/*
 * Writes the profile into a save request and restores it from the server's record, with one table
 * of fields for both ways. Beside it, a small ledger in the store holds purchased money that no
 * save is known to contain. KeepPurchase adds to it, Write returns the amounts that go along with
 * a save, and Carried takes them off again. If the verdict never came, Apply recognises that save
 * by its money and settles it then. Apply also keeps perks, collections and unsaved purchases that
 * the device holds but the record lacks.
 */
#include "game/online/CloudRecord.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/data/DB_Sandbag.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/online/OS_Support.h"
#include "platform/Format.h"
#include "platform/Json.h"
#include "wire/Ownership.h"
#include "wire/RequestObject.h"

namespace {

using Profile = DB_PlayerGameData;

// The least number of digits in a restored collection; shorter ones are filled up with zeros.
constexpr size_t kCollectionLength = 255;

// One entry holds both directions, so a value is read back under the key that it was sent with.
struct Field {
    const char* key;
    std::function<std::string(Profile&)> write;
    std::function<void(Profile&, const std::string&)> apply;  // absent for a key that is only sent
};

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return Shortest(value);
    } else {
        return value;
    }
}

// Gives nothing for a number that cannot be read, so that the caller can tell it from a real 0.
template <class T>
std::optional<T> FromText(const std::string& text) {
    if constexpr (std::same_as<T, int>) {
        return ParseInt(text);
    } else if constexpr (std::same_as<T, int64_t>) {
        return ParseLong(text);
    } else if constexpr (std::floating_point<T>) {
        const auto number = ParseDouble(text);
        // Checked before the cast, because converting a double beyond the range of a float is
        // undefined. Infinity and NaN fail the comparison too.
        const bool fits = number && std::abs(*number) <= std::numeric_limits<T>::max();
        return fits ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else {
        return text;
    }
}

// Goes through the setter and its rules, so a best only ever improves.
template <class T, class Argument>
Field Property(const char* key, T (Profile::*get)(), void (Profile::*set)(Argument)) {
    return {key, [get](Profile& profile) { return ToText((profile.*get)()); },
            [set](Profile& profile, const std::string& text) {
                // Unreadable text leaves the profile's present value alone.
                if (const auto value = FromText<T>(text)) (profile.*set)(*value);
            }};
}

// A restored best is not a new one, so it is not submitted to the rankings.
Field Unsubmitted(bool Profile::*may_submit, Field field) {
    // Wraps the field's own apply, which is copied into the lambda before the assignment replaces
    // it. The flag ends up true whatever it was before.
    field.apply = [may_submit, apply = field.apply](Profile& profile, const std::string& text) {
        profile.*may_submit = false;
        apply(profile, text);
        profile.*may_submit = true;
    };
    return field;
}

// Current items and collections go to the store, from which the profile loads them.
Field CurrentItem(const char* key, int Profile::*index, const char* preference, int catalog_size) {
    return {key, [index](Profile& profile) { return ToText(profile.*index); },
            [preference, catalog_size](Profile&, const std::string& text) {
                const int item = ParseInt(text).value_or(0);
                // Unreadable text or an index outside the catalog falls back to item 0, so a
                // record cannot select an item that does not exist here.
                Profile::SetPrefInt(preference, item >= 0 && item < catalog_size ? item : 0);
            }};
}

Field Collection(const char* key, std::string Profile::*held, const char* preference, char highest_digit) {
    return {key, [held](Profile& profile) { return profile.*held; },
            [preference, highest_digit](Profile&, std::string digits) {
                // Each character that is not an allowed digit becomes '0': with '1' as the
                // highest, "1021" turns into "1001".
                std::ranges::replace_if(
                    digits, [=](char digit) { return digit < '0' || digit > highest_digit; }, '0');
                // Fills up with zeros to 255 digits and never shortens a longer collection.
                digits.resize(std::max(digits.size(), kCollectionLength), '0');
                Profile::SetPrefString(preference, digits);
            }};
}

// The profile takes no bests during a lesson, and a fresh device may be in one when its record arrives.
class OutsideLessons {
public:
    // Puts the mode back when the scope ends, by whatever way it is left.
    ~OutsideLessons() {
        play_.PLAY_MODE = mode_;
        play_.PLAY_MODE_NEWBIE_NEED_HIT_CODE = newbie_code_;
    }

private:
    // Must stay the first member: members are initialised in the order of declaration, and the two
    // below use it.
    SC_PlayController& play_ = *SC_PlayController::Ins();
    const int mode_ = std::exchange(play_.PLAY_MODE, SC_PlayController::PLAY_MODE_ORIGINAL);
    const int newbie_code_ = std::exchange(play_.PLAY_MODE_NEWBIE_NEED_HIT_CODE, 0);
};

// The order matters: setting the coins also raises the cumulative coins, which "c2" then corrects.
std::vector<Field> Fields() {
    using P = Profile;
    return {
        {"nn", [](P&) { return OS_Support::GPGS_NICKNAME; }},
        CurrentItem("ci", &P::CURRENT_CHARACTER_INDEX, "CURRENT_CHARACTER_INDEX", DB_Character::kCount),
        CurrentItem("si", &P::CURRENT_SANDBAG_INDEX, "CURRENT_SANDBAG_INDEX", DB_Sandbag::kCount),
        CurrentItem("hi", &P::CURRENT_HIT_INDEX, "CURRENT_HIT_INDEX", DB_Hit::kCount),
        CurrentItem("pi", &P::CURRENT_PLACE_INDEX, "CURRENT_PLACE_INDEX", DB_Place::kCount),
        {"pu", [](P& profile) { return ToText(profile.CURRENT_PLACE_UPGRADE); }},
        Unsubmitted(&P::isHitTopPutRankingAvailable, Property("s3", &P::HIT_TOP, &P::SetHIT_TOP)),
        Property("s5", &P::MAX_COMBO_TOP, &P::SetMAX_COMBO_TOP),
        Property("s7", &P::MAX_PLAYTIME_TOP, &P::SetMAX_PLAYTIME_TOP),
        Property("s9", &P::TOTAL_HIT, &P::SetTOTAL_HIT),
        Unsubmitted(&P::isFastestComplteTopPutRankingAvailable,
                    Property("s10", &P::MODE_100_PLAYTIME_FAST_TOP, &P::SetMODE_100_PLAYTIME_FAST_TOP)),
        Unsubmitted(&P::isModeJabJabHitTopPutRankingAvailable,
                    Property("s11", &P::MODE_JABJAB_HIT_TOP, &P::SetMODE_JABJAB_HIT_TOP)),
        Unsubmitted(&P::isModeAssultHitTopPutRankingAvailable,
                    Property("s12", &P::MODE_ASSULT_HIT_TOP, &P::SetMODE_ASSULT_HIT_TOP)),
        Property("c1", &P::COIN, &P::SetCOIN),
        Property("c2", &P::COIN_CUMULATIVE, &P::SetCOIN_CUMULATIVE),
        Property("c3", &P::DIAMOND, &P::SetDIAMOND),
        Property("c4", &P::CHAMPS_COIN, &P::SetCHAMPS_COIN),
        Property("c5", &P::CHAMPS_COIN_COOLTIME, &P::SetCHAMPS_COIN_COOLTIME),
        Collection("cc11", &P::COLLECTION_CHARACTER_01, P::PREF_NAME_COLLECTION_CHARACTER_01, '1'),
        Collection("cc12", &P::COLLECTION_SANDBAG_01, P::PREF_NAME_COLLECTION_SANDBAG_01, '1'),
        Collection("cc13", &P::COLLECTION_HIT_01, P::PREF_NAME_COLLECTION_HIT_01, '1'),
        Collection("cc15", &P::COLLECTION_PLACE_01, P::PREF_NAME_COLLECTION_PLACE_01, '8'),
        Property("i1", &P::INFINITY_AD_FREE, &P::SetINFINITY_AD_FREE),
        Property("i2", &P::INFINITY_TRAINER, &P::SetINFINITY_TRAINER),
        Property("i3", &P::INFINITY_DOUBLE_COIN, &P::SetINFINITY_DOUBLE_COIN),
        Property("i4", &P::INFINITY_QUADRUPLE_COIN, &P::SetINFINITY_QUADRUPLE_COIN),
        Property("i5", &P::INFINITY_OCTUPLE_COIN, &P::SetINFINITY_OCTUPLE_COIN),
        Property("i6", &P::INFINITY_CHAMPS_COIN, &P::SetINFINITY_CHAMPS_COIN),
        Property("p1", &P::TOTAL_CHAMPS_AI_MATCH, &P::SetTOTAL_CHAMPS_AI_MATCH),
        Property("p2", &P::TOTAL_CHAMPS_AI_WIN, &P::SetTOTAL_CHAMPS_AI_WIN),
        Property("p3", &P::TOTAL_CHAMPS_REAL_MATCH, &P::SetTOTAL_CHAMPS_REAL_MATCH),
        Property("p4", &P::TOTAL_CHAMPS_REAL_WIN, &P::SetTOTAL_CHAMPS_REAL_WIN),
        Property("p5", &P::TOTAL_CHAMPS_FRIENDLY_MATCH, &P::SetTOTAL_CHAMPS_FRIENDLY_MATCH),
        Property("p6", &P::TOTAL_CHAMPS_FRIENDLY_WIN, &P::SetTOTAL_CHAMPS_FRIENDLY_WIN),
        Property("p8", &P::CHAMPS_WINNING_STREAK, &P::SetCHAMPS_WINNING_STREAK),
        Property("a1", &P::GACHA_RANDOM_SEED, &P::SetGACHA_RANDOM_SEED),
        Property("a2", &P::GACHA_RANDOM_USING_COUNT, &P::SetGACHA_RANDOM_USING_COUNT),
        Property("a4", &P::EVENT_TIME_GIFT_COIN, &P::SetEVENT_TIME_GIFT_COIN),
        Property("q1", &P::PLAYING_TOTAL_COUNT_NORMAL, &P::SetPLAYING_TOTAL_COUNT_NORMAL),
        Property("q2", &P::TIME_EVENT_BOX_OPEN_COUNT, &P::SetTIME_EVENT_BOX_OPEN_COUNT),
        Property("q3", &P::TIME_EVENT_BOX_OPEN_DATETIME, &P::SetTIME_EVENT_BOX_OPEN_DATETIME),
        Property("q4", &P::ATTENDANCE_DAY, &P::SetATTENDANCE_DAY),
        Property("q5", &P::ATTENDANCE_DATETIME, &P::SetATTENDANCE_DATETIME),
        Property("q6", &P::DIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME,
                 &P::SetDIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME),
        Property("g1", &P::GACHA_MUST_NEW_RATE, &P::SetGACHA_MUST_NEW_RATE),
        Property("r1", &P::RECOMMENDATION_REGISTERATION, &P::SetRECOMMENDATION_REGISTERATION),
        Property("r2", &P::RECOMMENDATION_GET, &P::SetRECOMMENDATION_GET),
        Property("r3", &P::RECOMMENDATION_GET_REWARD, &P::SetRECOMMENDATION_GET_REWARD),
        Property("pr", &P::PLAYING_REWARD_GET_COUNT, &P::SetPLAYING_REWARD_GET_COUNT),
    };
}

// The accessors of one perk, so that Holdings can save and compare all of them in a loop.
struct Perk {
    int (Profile::*get)();
    void (Profile::*set)(int);
};

// Holdings matches its saved values to this list by position, so both of its loops must go through
// it in the same order.
constexpr Perk kPerks[] = {
    {&Profile::INFINITY_AD_FREE, &Profile::SetINFINITY_AD_FREE},
    {&Profile::INFINITY_TRAINER, &Profile::SetINFINITY_TRAINER},
    {&Profile::INFINITY_DOUBLE_COIN, &Profile::SetINFINITY_DOUBLE_COIN},
    {&Profile::INFINITY_QUADRUPLE_COIN, &Profile::SetINFINITY_QUADRUPLE_COIN},
    {&Profile::INFINITY_OCTUPLE_COIN, &Profile::SetINFINITY_OCTUPLE_COIN},
    {&Profile::INFINITY_CHAMPS_COIN, &Profile::SetINFINITY_CHAMPS_COIN},
};

// Named by preference, not by profile member, because Collection restores them into the store.
constexpr const char* kCollections[] = {
    Profile::PREF_NAME_COLLECTION_CHARACTER_01,
    Profile::PREF_NAME_COLLECTION_SANDBAG_01,
    Profile::PREF_NAME_COLLECTION_HIT_01,
    Profile::PREF_NAME_COLLECTION_PLACE_01,
};

// Of the account.
constexpr char kUnsavedCoinsKey[] = "UNSAVED_PURCHASE_COIN";
constexpr char kUnsavedDiamondsKey[] = "UNSAVED_PURCHASE_DIAMOND";
constexpr char kUnsavedChampsCoinsKey[] = "UNSAVED_PURCHASE_CHAMPS_COIN";

// Amounts below zero are stored as 0: if 150 coins are taken off while 100 are noted, none remain
// owed.
void StoreNotSaved(const CloudRecord::Unsaved& unsaved) {
    Profile::SetPrefInt(kUnsavedCoinsKey, std::max(unsaved.coins, 0), true);
    Profile::SetPrefInt(kUnsavedDiamondsKey, std::max(unsaved.diamonds, 0), true);
    Profile::SetPrefInt(kUnsavedChampsCoinsKey, std::max(unsaved.champs_coins, 0));
}

// Of the account: the money that a save sent, and the purchases it carried, until its verdict comes. The server may
// have kept the record although its reply was lost or the game was ended before it took the reply in; a record that
// comes back with that money holds those purchases already.
constexpr char kUnansweredSaveKey[] = "UNANSWERED_PURCHASE_SAVE";
constexpr const char* kMoneyKeys[] = {"c1", "c3", "c4"};

// With 500, 20 and 3 as the money sent and 100 purchased coins carried, the note reads
// "500|20|3|100|0|0". A save without purchases needs no note, since there is nothing to settle.
std::string UnansweredSave(const wire::RequestObject& sent, const CloudRecord::Unsaved& carried) {
    if (carried.coins <= 0 && carried.diamonds <= 0 && carried.champs_coins <= 0) return "";
    std::string kept;
    for (const char* key : kMoneyKeys) kept += sent.Text(key) + "|";
    return kept + ToText(carried.coins) + "|" + ToText(carried.diamonds) + "|" + ToText(carried.champs_coins);
}

// What that save carried, if `record` is the one that the server kept of it.
std::optional<CloudRecord::Unsaved> CarriedBy(const Json& record) {
    const std::vector<std::string> kept = Split(Profile::GetPrefString(kUnansweredSaveKey, ""), '|');
    // Three money values and three amounts make six parts; any other count means that no save is
    // waiting.
    if (kept.size() != std::size(kMoneyKeys) + 3) return std::nullopt;
    for (size_t key = 0; key < std::size(kMoneyKeys); ++key) {
        // All three values must match as text. A single difference means the record is not taken
        // for that save, and the purchases stay noted as unsaved.
        if (record[kMoneyKeys[key]].AsText() != kept[key]) return std::nullopt;
    }
    // The amounts follow the money values, so amount(0) reads part 3.
    const auto amount = [&](size_t at) { return ParseInt(kept[std::size(kMoneyKeys) + at]).value_or(0); };
    return CloudRecord::Unsaved{amount(0), amount(1), amount(2)};
}

}  // namespace

// Takes the snapshot that Restore compares with, so it must be made before the record's fields are
// applied.
CloudRecord::Holdings::Holdings() : unsaved_(NotSaved()) {
    for (const Perk& perk : kPerks) perks_.push_back((Profile::Ins()->*perk.get)());
    for (const char* collection : kCollections) collections_.push_back(Profile::GetPrefString(collection, ""));
}

// Lays the snapshot over the restored profile, so that a record older than the device's own state
// takes nothing away that was held.
void CloudRecord::Holdings::Restore(bool currencies_replaced) const {
    Profile& profile = *Profile::Ins();
    auto held_perk = perks_.begin();
    for (const Perk& perk : kPerks) {
        const int held = *held_perk++;
        // Perks are only ever raised: held 1 and restored 0 gives 1, while a higher value from the
        // record stays.
        if ((profile.*perk.get)() < held) (profile.*perk.set)(held);
    }
    auto held_items = collections_.begin();
    for (const char* collection : kCollections) {
        const std::string now = Profile::GetPrefString(collection, "");
        // Joins what was held with what the record brought, and the store is written only if that
        // changes it.
        const std::string owned = wire::OwnedUnion(*held_items++, now);
        if (owned != now) Profile::SetPrefString(collection, owned);
    }
    // Without new balances from the record, adding the purchases would raise balances that were
    // never replaced. With them, a record of 500 coins and 100 unsaved ones gives 600.
    if (!currencies_replaced) return;
    profile.AddCoins(unsaved_.coins);
    profile.AddDiamonds(unsaved_.diamonds);
    profile.AddChampsCoins(unsaved_.champs_coins);
}

// Returns the purchases that this request contains; the caller hands them to Carried once the save
// is known to be kept.
CloudRecord::Unsaved CloudRecord::Write(wire::RequestObject& request) {
    for (const Field& field : Fields()) request.Add(field.key, field.write(*Profile::Ins()));
    const Unsaved carried = NotSaved();
    // Noted while the request is being built, so a lost reply or an ended game still leaves a
    // trace for Apply. It replaces the note of an earlier save.
    Profile::SetPrefString(kUnansweredSaveKey, UnansweredSave(request, carried));
    return carried;
}

void CloudRecord::Apply(const Json& record) {
    // Declared first and so destroyed last: the setters in the loop and in Restore all run outside
    // the lesson.
    const OutsideLessons outside_lessons;
    // Must come before Holdings, which copies the unsaved amounts. Say a save sent 600 coins, 100
    // of them purchased, and the record returns with 600: the 100 are settled here and the balance
    // stays 600. In the other order they would be added again, giving 700.
    if (const std::optional<Unsaved> carried = CarriedBy(record)) Carried(*carried);
    const Holdings held;
    for (const Field& field : Fields()) {
        const Json& value = record[field.key];
        // A key that is absent or holds neither text nor a number is skipped, and the profile
        // keeps its value.
        const bool is_value = value.kind() == Json::Kind::kText || value.kind() == Json::Kind::kNumber;
        if (is_value && field.apply) field.apply(*Profile::Ins(), value.AsText());
    }
    // Comes after all fields, since it corrects what they wrote. The presence of "c1" alone
    // decides for all three currencies.
    held.Restore(record["c1"].kind() != Json::Kind::kNull);
}

// Adds to what is already noted, so several purchases can wait for one save. A negative grant
// counts as 0 and cannot lower the ledger.
void CloudRecord::KeepPurchase(const Unsaved& granted) {
    const Unsaved unsaved = NotSaved();
    StoreNotSaved({unsaved.coins + std::max(granted.coins, 0), unsaved.diamonds + std::max(granted.diamonds, 0),
                   unsaved.champs_coins + std::max(granted.champs_coins, 0)});
}

// Subtracts instead of clearing, as more may have been bought since the save was written: with 100
// carried and 50 bought meanwhile, 150 - 100 leaves 50 for the next save.
void CloudRecord::Carried(const Unsaved& carried) {
    const Unsaved unsaved = NotSaved();
    StoreNotSaved({unsaved.coins - carried.coins, unsaved.diamonds - carried.diamonds,
                   unsaved.champs_coins - carried.champs_coins});
    // The note goes too; otherwise a later record with the same money would settle these purchases
    // a second time.
    Profile::SetPrefString(kUnansweredSaveKey, "");
}

CloudRecord::Unsaved CloudRecord::NotSaved() {
    return {Profile::GetPrefInt(kUnsavedCoinsKey, 0), Profile::GetPrefInt(kUnsavedDiamondsKey, 0),
            Profile::GetPrefInt(kUnsavedChampsCoinsKey, 0)};
}
