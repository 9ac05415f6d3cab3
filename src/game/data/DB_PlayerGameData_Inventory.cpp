/*
 * Keeps what the player owns and has selected. Each of the five collections is a string with one
 * digit per item, where '0' means missing and '1' owned, and for places a higher digit is a higher
 * grade. The helpers take one Kind at a time, load its string on first use and store it whole
 * after a gain. The Buy methods run Gain first, then update the selection and the cells, then log.
 * A repeated item leaves the earlier choice in a before_index field for RestoreObjects.
 */
#include <algorithm>

#include "game/collection/UI_Dummy_Character.h"
#include "game/collection/UI_Dummy_Hit.h"
#include "game/collection/UI_Dummy_Place.h"
#include "game/collection/UI_Dummy_Sandbag.h"
#include "game/data/DB_Aura.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/data/DB_Sandbag.h"
#include "game/data/ProfileKeys.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/services/KeloAnalytics.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"

using namespace profile_keys;

namespace {

using Profile = DB_PlayerGameData;

// One kind of item and its collection string.
struct Kind {
    // A pointer to member, so one set of helpers can serve all the collections:
    // profile.*kind.digits picks the string of that kind.
    std::string Profile::*digits;
    const char* key;
    const char* event_name;
};

constexpr Kind kCharacters = {&Profile::COLLECTION_CHARACTER_01, Profile::PREF_NAME_COLLECTION_CHARACTER_01,
                              "CHARACTER"};
constexpr Kind kSandbags = {&Profile::COLLECTION_SANDBAG_01, Profile::PREF_NAME_COLLECTION_SANDBAG_01, "SANDBAG"};
constexpr Kind kHits = {&Profile::COLLECTION_HIT_01, Profile::PREF_NAME_COLLECTION_HIT_01, "HIT"};
constexpr Kind kAuras = {&Profile::COLLECTION_AURA_01, Profile::PREF_NAME_COLLECTION_AURA_01, "AURA"};
constexpr Kind kPlaces = {&Profile::COLLECTION_PLACE_01, Profile::PREF_NAME_COLLECTION_PLACE_01, "PLACE"};
constexpr Kind kKinds[] = {kCharacters, kSandbags, kHits, kAuras, kPlaces};

// A minimum, not a limit: Repaired pads shorter strings to this length and leaves longer ones as
// they are.
constexpr size_t kCollectionLength = 255;
constexpr int kNoAura = -1;

// A cloud record or a guest may have left anything in the store.
std::string Repaired(std::string digits) {
    // Must come before the padding. An empty string becomes "1" and then '1' followed by zeros, so
    // the first item is owned from the start; padding it first would leave nothing owned.
    if (digits.empty()) digits = "1";
    // Replaced one for one, not erased, because the position of a digit is the item's index. "1x2"
    // becomes "102", and item 2 keeps its digit.
    std::ranges::replace_if(
        digits, [](char digit) { return digit < '0' || digit > '9'; }, '0');
    digits.resize(std::max(digits.size(), kCollectionLength), '0');
    return digits;
}

void Load(Profile& profile, const Kind& kind) {
    // The held string is also the fallback, so if the store has no entry the digits in memory are
    // repaired and kept.
    std::string& digits = profile.*kind.digits;
    digits = Repaired(Profile::GetPrefString(kind.key, digits));
}

void Store(const Profile& profile, const Kind& kind) { Profile::SetPrefString(kind.key, profile.*kind.digits); }

// Loads and grows the string as far as needed. Changing the digit does not store it.
char& Digit(Profile& profile, const Kind& kind, size_t index) {
    std::string& digits = profile.*kind.digits;
    // An empty string marks a collection that is not loaded, as ForgetCollections leaves it.
    // Repaired never returns an empty one, so one load is enough.
    if (digits.empty()) Load(profile, kind);
    if (index >= digits.size()) {
        // Index 300 on a string of 255 digits grows it to 302. Growing can move the buffer, so a
        // reference from an earlier call must not be used afterwards.
        digits.resize(index + 2, '0');
        Store(profile, kind);
    }
    return digits[index];
}

// The sign is checked here because Digit takes a size_t, in which -1 would be a huge index. A
// negative index, such as the one for no aura, reads as not owned.
char ReadDigit(Profile& profile, const Kind& kind, int index) { return index < 0 ? '0' : Digit(profile, kind, index); }

// Adds up what the digit of each listed item is worth.
int Sum(const std::string& digits, const Catalog::Lists& lists, int (*worth)(char digit)) {
    int sum = 0;
    for (const std::vector<int>& items : lists) {
        // Items past the end count as '0', and nothing is loaded here. With "101" and the items 0,
        // 1, 2 and 5, Owned gives 2 and Missing gives 2.
        for (const size_t item : items) sum += worth(item < digits.size() ? digits[item] : '0');
    }
    return sum;
}

int Owned(char digit) { return digit == '1'; }
int OwnedAtAnyGrade(char digit) { return digit != '0'; }
int Missing(char digit) { return digit == '0'; }
// An owned place starts at '1' with grade 0, so '3' is grade 2. A missing place would give -1 and
// is raised to 0 to keep it from lowering the sum.
int Grade(char digit) { return std::max(0, digit - '1'); }

// Records an item and tells whether it is new. A repeat remembers the player's own choice for RestoreObjects.
bool Gain(Profile& profile, const Kind& kind, int index, bool is_gacha, int& before_index, int current_order_index) {
    char& digit = Digit(profile, kind, index);
    const bool is_new = digit == '0';
    if (is_new) {
        digit = '1';
        before_index = -1;
        profile.SetGACHA_MUST_NEW_RATE(0);
    } else {
        // Only the first repeat is remembered. With several repeats in a row, a later one could
        // otherwise save the item selected by the repeat before it and lose the player's choice.
        if (before_index == -1) before_index = current_order_index;
        profile.AddMustNewRate();
    }
    // SetCOIN writes the lower amount without saving; the Store below saves the preferences, so
    // the charge goes out with the collection.
    if (is_gacha) profile.SetCOIN(profile.COIN() - KeloConfig::SHOP_GACHA_COST);
    Store(profile, kind);
    return is_new;
}

void LogGain(const Kind& kind, int index, bool is_gacha) {
    const std::string name = kind.event_name;
    if (is_gacha) {
        KeloAnalytics::Ins()->LogEvent("GACHA", name, std::to_string(index));
    } else {
        KeloAnalytics::Ins()->LogEvent("BUY_" + name, TD::LanguageName(TD::LANGUAGE), std::to_string(index));
    }
}

// The Collection builds its cells over several frames, and each new one asks for itself.
void MarkCellOwned(const auto& cells, size_t index) {
    if (index < cells.size() && cells[index]) cells[index]->SetAvailable(true);
}

int LoadCurrent(const char* key, int count) { return Catalog::IndexOrFirst(Profile::GetPrefInt(key, 0), count); }

}  // namespace

void Profile::LoadInventory() {
    for (const Kind& kind : kKinds) {
        Load(*this, kind);
        Store(*this, kind);
    }
    CURRENT_CHARACTER_INDEX = LoadCurrent(kCurrentCharacter, DB_Character::kCount);
    CURRENT_SANDBAG_INDEX = LoadCurrent(kCurrentSandbag, DB_Sandbag::kCount);
    CURRENT_HIT_INDEX = LoadCurrent(kCurrentHit, DB_Hit::kCount);
    // Not through LoadCurrent, which starts from 0: an absent entry must mean no aura, and -1 is a
    // valid value here.
    CURRENT_AURA_INDEX = GetPrefInt(kCurrentAura, kNoAura);
    CURRENT_PLACE_INDEX = LoadCurrent(kCurrentPlace, DB_Place::kCount);
}

void Profile::ForgetCollections() {
    // The next Digit call loads the string again. Clearing also removes the fallback that Load
    // uses, so an account with no entry does not take over the digits held before.
    for (const Kind& kind : kKinds) (this->*kind.digits).clear();
}

// The held collections stay as they are until the next start.
void Profile::ResetInventory() {
    for (const Kind& kind : kKinds) SetPrefString(kind.key, Repaired(""));
    SetCurrentCharacter_Index(0);
    SetCurrentSandbag_Index(0);
    SetCurrentHit_Index(0);
    SetCurrentAura_Index(kNoAura);
    SetCurrentPlace_Index(0);
}

bool Profile::IsAvailable_Character(int index) { return Owned(ReadDigit(*this, kCharacters, index)); }
bool Profile::IsAvailable_Sandbag(int index) { return Owned(ReadDigit(*this, kSandbags, index)); }
bool Profile::IsAvailable_Hit(int index) { return Owned(ReadDigit(*this, kHits, index)); }
bool Profile::IsAvailable_Aura(int index) { return Owned(ReadDigit(*this, kAuras, index)); }
bool Profile::isAvailable_Place(int index) { return OwnedAtAnyGrade(ReadDigit(*this, kPlaces, index)); }
// '1' gives 0, '3' gives 2, and a place not owned gives -1, which tells it apart from grade 0.
int Profile::GetPlaceUpgrade(int index) { return ReadDigit(*this, kPlaces, index) - '1'; }

void Profile::SaveAvailable_Place(int index, int upgrade) {
    // Reloads first, so the one changed digit goes into the stored string and not into an older
    // one in memory.
    Load(*this, kPlaces);
    // Upgrade 2 is stored as '3'. The range that fits is 0 to 8; -1 gives '0', which means not
    // owned.
    Digit(*this, kPlaces, index) = changeIntToChar(upgrade + 1);
    Store(*this, kPlaces);
}

char Profile::changeIntToChar(int value) { return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '0'; }

int Profile::GetTotal_My_Character() const {
    return Sum(COLLECTION_CHARACTER_01, DB_Character::listIndex_Character, Owned);
}

int Profile::GetTotal_My_Sandbag() const { return Sum(COLLECTION_SANDBAG_01, DB_Sandbag::listIndex_Sandbag, Owned); }
int Profile::GetTotal_My_Hit() const { return Sum(COLLECTION_HIT_01, DB_Hit::listIndex_Hit, Owned); }
int Profile::GetTotal_My_Place() const { return Sum(COLLECTION_PLACE_01, DB_Place::listIndex_Place, OwnedAtAnyGrade); }

int Profile::GetTotal_Gacha_Available_Character() const {
    return Sum(COLLECTION_CHARACTER_01, DB_Character::listIndex_Character_Gacha, Missing);
}

int Profile::GetTotal_Gacha_Available_Sandbag() const {
    return Sum(COLLECTION_SANDBAG_01, DB_Sandbag::listIndex_Sandbag_Gacha, Missing);
}

int Profile::GetTotal_Gacha_Available_Hit() const {
    return Sum(COLLECTION_HIT_01, DB_Hit::listIndex_Hit_Gacha, Missing);
}

int Profile::GetTotal_Gacha_Available_Place() const {
    return Sum(COLLECTION_PLACE_01, DB_Place::listIndex_Place_Gacha, Missing);
}

std::array<int, 2> Profile::GetTotalFamous_My() const {
    // The first sum is the grades reached and the second the most that the listed places can give.
    // Places with '1', '3' and '0' give 0 + 2 + 0 = 2 out of 3 times kTopGrade.
    return {Sum(COLLECTION_PLACE_01, DB_Place::listIndex_Place, Grade),
            Sum(COLLECTION_PLACE_01, DB_Place::listIndex_Place, [](char) { return DB_Place::kTopGrade; })};
}

bool Profile::BuyCharacter(int index, bool is_gacha) {
    UI_Controller& ui = *UI_Controller::Ins();
    const bool is_new = Gain(*this, kCharacters, index, is_gacha, before_index_character, getCharacter_Order_Index());
    SC_PlayController::Ins()->SetCharacter(UNIT::PLAYER_ME, DB_Character::listIndex_Character[iSeason].at(index));
    if (is_new) {
        MarkCellOwned(ui.arUI_DummyCharacter, index);
        ui.UI_Style_Set_Select_Character(index);
        ui.isFirstBeforeCharacterSelect = false;
    }
    LogGain(kCharacters, index, is_gacha);
    return true;
}

bool Profile::BuySandbag(int index, bool is_gacha) {
    UI_Controller& ui = *UI_Controller::Ins();
    if (Gain(*this, kSandbags, index, is_gacha, before_index_sandbag, GetSandbag_Order_Index())) {
        MarkCellOwned(ui.arUI_DummySandbag, index);
        ui.isFirstBeforeSandbagSelect = false;
    }
    // Outside the if, so a repeat is selected as well, and RestoreObjects later goes back to the
    // earlier choice.
    ui.UI_Style_Set_Select_Sandbag(DB_Sandbag::listIndex_Sandbag[iSeason].at(index));
    LogGain(kSandbags, index, is_gacha);
    return true;
}

bool Profile::BuyHit(int index, bool is_gacha) {
    UI_Controller& ui = *UI_Controller::Ins();
    if (Gain(*this, kHits, index, is_gacha, before_index_hit, getHit_Order_Index())) {
        MarkCellOwned(ui.arUI_DummyHit, index);
        ui.isFirstBeforeHitSelect = false;
    }
    ui.UI_Style_Set_Select_Hit(DB_Hit::listIndex_Hit[iSeason].at(index));
    LogGain(kHits, index, is_gacha);
    return true;
}

bool Profile::BuyPlace(int index, bool is_gacha) {
    UI_Controller& ui = *UI_Controller::Ins();
    if (Gain(*this, kPlaces, index, is_gacha, before_index_place, GetPlace_Order_Index())) {
        MarkCellOwned(ui.arUI_DummyPlace, index);
        if (!is_gacha) ui.UI_Style_Set_Select_Place(index, true);
        ui.isFirstBeforePlaceSelect = false;
    }
    LogGain(kPlaces, index, is_gacha);
    return true;
}

void Profile::AddMustNewRate() {
    // Added in 64 bits so that the sum cannot overflow before the cap. With a step of 10, a rate
    // of 95 would reach 105 and is stored as 100.
    const int64_t rate = int64_t{GACHA_MUST_NEW_RATE()} + KeloConfig::SHOP_GACHA_SAME_ADD_MUST_NEW_RATE;
    SetGACHA_MUST_NEW_RATE(static_cast<int>(std::min<int64_t>(rate, 100)));
}

void Profile::RestoreObjects() {
    UI_Controller& ui = *UI_Controller::Ins();
    if (before_index_character != -1) ui.UI_Style_Set_Select_Character(before_index_character);
    if (before_index_sandbag != -1) ui.UI_Style_Set_Select_Sandbag(before_index_sandbag);
    if (before_index_hit != -1) ui.UI_Style_Set_Select_Hit(before_index_hit);
    if (before_index_place != -1) ui.UI_Style_Set_Select_Place(before_index_place, true);
    // Cleared at the end, so a second call changes nothing and the next repeat can be remembered.
    before_index_character = before_index_sandbag = before_index_hit = before_index_place = -1;
}

void Profile::SetCurrentCharacter_Index(int index) {
    SetPrefInt(kCurrentCharacter, CURRENT_CHARACTER_INDEX = index);
    before_index_character = -1;  // The attendance can repeat a fighter too, long before the shop is next left.
}

void Profile::SetCurrentSandbag_Index(int index) { SetPrefInt(kCurrentSandbag, CURRENT_SANDBAG_INDEX = index); }
void Profile::SetCurrentHit_Index(int index) { SetPrefInt(kCurrentHit, CURRENT_HIT_INDEX = index); }
void Profile::SetCurrentAura_Index(int aura_id) { SetPrefInt(kCurrentAura, CURRENT_AURA_INDEX = aura_id); }

void Profile::SetCurrentPlace_Index(int index) {
    SetPrefInt(kCurrentPlace, CURRENT_PLACE_INDEX = index);
    CURRENT_PLACE_UPGRADE = GetPlaceUpgrade(index);
}

int Profile::getCharacter_Order_Index() const { return DB_Character::GetCharacterOrderIndex(CURRENT_CHARACTER_INDEX); }
int Profile::GetSandbag_Order_Index() const { return DB_Sandbag::GetSandbagOrderIndex(CURRENT_SANDBAG_INDEX); }
int Profile::getHit_Order_Index() const { return DB_Hit::GetHitOrderIndex(CURRENT_HIT_INDEX); }
int Profile::getAura_Order_Index() const { return DB_Aura::getAuraOrderIndex(CURRENT_AURA_INDEX); }
