/*
 * Keeps the game's tuning values in step with the settings block that the server sends.
 * InitGameSettingVersion writes a new block to the device preferences, then loads every value from
 * there into its variable, whether or not a block came. The tables drive both directions, so
 * storing and loading cannot drift apart. Promotion lists are stored as text and drawn from at
 * random on each call.
 */
#include <optional>
#include <variant>

#include "game/frame/KeloConfig.h"
#include "game/online/KeloServerAction.h"
#include "game/rewards/UI_Attendance.h"
#include "game/ui/UI_Controller.h"
#include "platform/Format.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace {

// Has to agree with the target's type: kWhole with int*, kDecimal with float*. StoreBlock picks
// the stored type from this value, but Load picks the getter from the pointer, so a mismatched row
// would be written as one type and read as the other.
enum StoredAs { kWhole, kDecimal };

// A value of the server's settings block. It is stored device-wide and loaded from there.
struct Tuning {
    const char* reply_key;
    const char* preference;
    StoredAs stored_as;
    // Points at a variable of static lifetime, which lets the table be constexpr. std::visit
    // chooses the Load overload that fits the pointer.
    std::variant<int*, float*> target;
    // A float serves both kinds of row, and the int overload casts it back: 60 is held as 60.0 and
    // becomes 60 again. It applies only while the preference is missing, and StoreBlock writes a
    // preference for every row.
    std::optional<float> if_absent;  // none: the target keeps its value
};

// One row is enough to have a setting stored and loaded. The preference name may differ from the
// variable's, as with CONTINUE_NEED_RATE, and it is the key on the device: renaming it leaves the
// stored value unread until another block arrives.
constexpr Tuning kTunings[] = {
    {"rr", "RANKING_REFRESH_DELAY_MAX", kWhole, &KeloConfig::RANKING_REFRESH_DELAY_MAX, 60},
    {"cr", "RANKING_REFRESH_DELAY_CHAMPS", kWhole, &KeloConfig::RANKING_REFRESH_DELAY_CHAMPS, 180},
    {"cbd", "COMBO_AVAILABLE_MAX_TIME", kDecimal, &KeloConfig::COMBO_AVAILABLE_MAX_TIME, 0.38f},
    {"cbr", "COMBO_RECOVERY_AVAILABLE_TIME_BY_MOVE", kDecimal, &KeloConfig::COMBO_RECOVERY_AVAILABLE_TIME_BY_MOVE,
     0.17f},
    {"nhl", "NORMAL_MODE_START_EVERY_SANDBAG_POS_AND_PATTERN", kWhole,
     &KeloConfig::NORMAL_MODE_START_EVERY_SANDBAG_POS_AND_PATTERN},
    {"cnr", "CONTINUE_NEED_RATE", kDecimal, &KeloConfig::SHOW_UP_BUTTON_AD_CONTINUE_RATE_OVER_TOP, 0.33f},
    {"ofa", "BRAKKO_MODE_FAIL_ALIVABLE", kWhole, &KeloConfig::BRAKKO_MODE_FAIL_ALIVABLE, 1},
    {"ofr", "BRAKKO_MODE_FAIL_REDUCE_PASSION", kWhole, &KeloConfig::BRAKKO_MODE_FAIL_REDUCE_PASSION, 100},
    {"mjcmn", "MODE_COIN_MIN_JABJAB", kWhole, &KeloConfig::MODE_COIN_MIN_JABJAB},
    {"mjcmx", "MODE_COIN_MAX_JABJAB", kWhole, &KeloConfig::MODE_COIN_MAX_JABJAB},
    {"mjcr", "MODE_COIN_RATE_JABJAB", kDecimal, &KeloConfig::MODE_COIN_RATE_JABJAB},
    {"macmn", "MODE_COIN_MIN_ASSAULT", kWhole, &KeloConfig::MODE_COIN_MIN_ASSAULT},
    {"macmx", "MODE_COIN_MAX_ASSAULT", kWhole, &KeloConfig::MODE_COIN_MAX_ASSAULT},
    {"macr", "MODE_COIN_RATE_ASSAULT", kDecimal, &KeloConfig::MODE_COIN_RATE_ASSAULT},
    {"cac", "CHAMPS_PVP_CONTINUOUS_DAMAGE_COUNT", kWhole, &KeloConfig::CHAMPS_PVP_CONTINUOUS_DAMAGE_COUNT, 10},
    {"cdr", "CHAMPS_PVP_CONTINUOUS_MULTIPLE_DAMAGE", kWhole, &KeloConfig::CHAMPS_PVP_CONTINUOUS_MULTIPLE_DAMAGE, 4},
    {"ccc", "CHAMPS_COIN_COOLTIME", kWhole, &KeloConfig::CHAMPS_COIN_COOLTIME, 120},
    {"cra", "CHAMPS_ATTACK_DAMAGE_RAPID", kDecimal, &KeloConfig::CHAMPS_ATTACK_DAMAGE_RAPID},
    {"ccm", "CHAMPS_ATTACK_DAMAGE_COMBO", kDecimal, &KeloConfig::CHAMPS_ATTACK_DAMAGE_COMBO},
    {"cad", "CHAMPS_ATTACK_DAMAGE", kDecimal, &KeloConfig::CHAMPS_ATTACK_DAMAGE},
    {"car", "CHAMPS_ATTACK_RECOVERY", kDecimal, &KeloConfig::CHAMPS_ATTACK_RECOVERY},
    {"cmr", "CHAMPS_MOVE_RECOVERY", kDecimal, &KeloConfig::CHAMPS_MOVE_RECOVERY},
    {"aic", "AD_INTERSTITIAL_SHOW_DELAY_COUNT", kWhole, &KeloConfig::AD_INTERSTITIAL_SHOW_DELAY_COUNT},
    {"aid", "AD_INTERSTITIAL_SHOW_DELAY_TIME", kWhole, &KeloConfig::AD_INTERSTITIAL_SHOW_DELAY_TIME},
    {"aif", "AD_INTERSTITIAL_SHOW_DELAY_TIME_FORCE", kWhole, &KeloConfig::AD_INTERSTITIAL_SHOW_DELAY_TIME_FORCE},
    {"amp", "AD_INTERSTITIAL_SHOW_MIN_PLAY_COUNT", kWhole, &KeloConfig::AD_INTERSTITIAL_SHOW_MIN_PLAY_COUNT},
    {"ea2f", "ATTENDANCE_REWARD_DAY_2_FIRST", kWhole, &UI_Attendance::Attendance_Reward_Day_2_First, 150},
    {"ea2ft", "ATTENDANCE_REWARD_DAY_2_FIRST_TYPE", kWhole, &UI_Attendance::Attendance_Reward_Day_2_First_Type, 1},
    {"ea2fv", "ATTENDANCE_REWARD_DAY_2_FIRST_VALUE", kWhole, &UI_Attendance::Attendance_Reward_Day_2_First_Value, 1},
    {"ea7ft", "ATTENDANCE_REWARD_DAY_7_FIRST_TYPE", kWhole, &UI_Attendance::Attendance_Reward_Day_7_First_Type, 2},
    {"ea7fv", "ATTENDANCE_REWARD_DAY_7_FIRST_VALUE", kWhole, &UI_Attendance::Attendance_Reward_Day_7_First_Value, 200},
    {"prc", "PLAYTIME_REWARD_COOLTIME", kWhole, &KeloConfig::PLAYTIME_REWARD_COOLTIME},
    {"pri", "PLAYTIME_REWARD_COIN_MIN", kWhole, &KeloConfig::PLAYTIME_REWARD_COIN_MIN},
    {"prx", "PLAYTIME_REWARD_COIN_MAX", kWhole, &KeloConfig::PLAYTIME_REWARD_COIN_MAX},
    {"prm", "PLAYTIME_REWARD_COIN_MULTIPLE", kWhole, &KeloConfig::PLAYTIME_REWARD_COIN_MULTIPLE},
    {"prt", "PLAYTIME_REWARD_DAILY_LIMIT", kWhole, &KeloConfig::PLAYTIME_REWARD_DAILY_LIMIT},
    {"sst", "SHOP_SALE_RATE_TRAINER", kWhole, &KeloConfig::SHOP_SALE_RATE_TRAINER, 2},
    {"gsn", "GACHA_SAME_NEW_RATE_ADD", kWhole, &KeloConfig::SHOP_GACHA_SAME_ADD_MUST_NEW_RATE, 3},
    {"gfc", "GACHA_FIRST_TIME_CHARACTER", kWhole, &KeloConfig::SHOP_GACHA_FIRST_TIME_CHARACTER, 0},
    {"gfs", "GACHA_FIRST_TIME_SANDBAG", kWhole, &KeloConfig::SHOP_GACHA_FIRST_TIME_SANDBAG, 0},
    {"gfh", "GACHA_FIRST_TIME_HIT", kWhole, &KeloConfig::SHOP_GACHA_FIRST_TIME_HIT, 0},
    {"gfp", "GACHA_FIRST_TIME_PLACE", kWhole, &KeloConfig::SHOP_GACHA_FIRST_TIME_PLACE, 0},
    {"rao", "RECOMMENDATION_ON_ANDROID", kWhole, &KeloConfig::RECOMMENDATION_ON_ANDROID},
    {"rio", "RECOMMENDATION_ON_IOS", kWhole, &KeloConfig::RECOMMENDATION_ON_IOS},
    {"rmc", "RECOMMENDATION_MAX_REWARD_COUNT", kWhole, &KeloConfig::RECOMMENDATION_MAX_REWARD_COUNT},
    {"rrt", "RECOMMENDATION_REWARD_TYPE", kWhole, &KeloConfig::RECOMMENDATION_REWARD_TYPE},
    {"rrc", "RECOMMENDATION_REWARD_COIN", kWhole, &KeloConfig::RECOMMENDATION_REWARD_COIN},
    {"rrd", "RECOMMENDATION_REWARD_DIAMOND", kWhole, &KeloConfig::RECOMMENDATION_REWARD_DIAMOND},
    {"tjm", "TUTORIAL_JABJAB_MODE", kWhole, &KeloConfig::TUTORIAL_JABJAB_MODE, 1},
    {"ngh", "GUIDE_BRAKKO_MODE_UNDER_HIT", kWhole, &KeloConfig::GUIDE_BRAKKO_MODE_UNDER_HIT, 7},
    {"ngm", "GUIDE_BRAKKO_MODE_END_TOP_HIT", kWhole, &KeloConfig::GUIDE_BRAKKO_MODE_END_TOP_HIT, 15},
    {"nte", "NEWBIE_TUTORIAL_END_PROCESS", kWhole, &KeloConfig::NEWBIE_TUTORIAL_END_PROCESS, 2},
    {"tnt", "TUTORIAL_NEWBIE_TEACHER", kWhole, &KeloConfig::TUTORIAL_NEWBIE_TEACHER, 1},
    {"tv3", "TUTORIAL_FLAG_V3", kWhole, &KeloConfig::TUTORIAL_FLAG_V3},
    {"tcg", "TUTORIAL_CONTROL_GUIDE", kWhole, &KeloConfig::TUTORIAL_CONTROL_GUIDE},
};

// Its value lists entries, as "3/7/12". The rows are in the order of the slots' positions.
struct PromotionSlot {
    const char* reply_key;
    const char* preference;
    // The member of UI_Controller that receives the entry drawn for this slot.
    int UI_Controller::*entry;
};

constexpr PromotionSlot kPromotionSlots[] = {
    {"crol", "CROSS_MARKETING_INDEX_LEFT", &UI_Controller::iCrossMarketingIndex_Left},
    {"cror", "CROSS_MARKETING_INDEX_RIGHT", &UI_Controller::iCrossMarketingIndex_Right},
    {"crod", "CROSS_MARKETING_INDEX_DIE", &UI_Controller::iCrossMarketingIndex_Die},
};

// The only value that StoreBlock reacts to for the two player switches. Any other number leaves
// the player's own choice as it is, so the server can turn them off here but not on.
constexpr int kSwitchOff = 2;

void StoreBlock(const Json& block) {
    if (block["fsc"].AsInt() == kSwitchOff) KeloConfig::SetSETTING_COMBO_GAUGE_ON(false);
    if (block["fsv"].AsInt() == kSwitchOff) KeloConfig::SetSETTING_VIBRATION_ON(false);
    for (const Tuning& tuning : kTunings) {
        const Json& value = block[tuning.reply_key];
        // PrefValue gives both branches one type. With a bare int and float, the conditional would
        // convert the int to float and whole settings would be stored as decimals.
        Prefs::Set(tuning.preference,
                   tuning.stored_as == kWhole ? PrefValue(value.AsInt()) : PrefValue(value.AsFloat()));
    }
    // The text is stored unsplit; DrawPromotions reads and splits it on each draw.
    for (const PromotionSlot& slot : kPromotionSlots) Prefs::SetString(slot.preference, block[slot.reply_key].AsText());
}

// Without a default, the fallback is the target's present value, so a missing preference leaves
// the variable unchanged. The cast drops any fraction, so defaults for int targets should be whole
// numbers.
void Load(const Tuning& tuning, int* target) {
    *target = Prefs::GetInt(tuning.preference, tuning.if_absent ? static_cast<int>(*tuning.if_absent) : *target);
}

void Load(const Tuning& tuning, float* target) {
    *target = Prefs::GetFloat(tuning.preference, tuning.if_absent.value_or(*target));
}

// Pieces that are not numbers are skipped: "3/7/12" gives three entries, "3/x/12" gives 3 and 12.
// An empty or unusable list becomes a single 0, so the draw always has something to choose from.
std::vector<int> PromotionEntries(const std::string& list) {
    std::vector<int> entries;
    for (const std::string& piece : Split(list, '/')) {
        if (const auto entry = ParseInt(piece)) entries.push_back(*entry);
    }
    if (entries.empty()) entries.push_back(0);
    return entries;
}

void DrawPromotions() {
    UI_Controller& ui = *UI_Controller::Ins();
    // A reference to the shared list, which is overwritten for every slot. During each
    // InitCrossMarketing call it holds that slot's entries, and after the loop those of the last
    // slot.
    std::vector<int>& entries = KeloConfig::CROSS_MARKETING_INDEX;
    int position = 0;
    for (const PromotionSlot& slot : kPromotionSlots) {
        entries = PromotionEntries(Prefs::GetString(slot.preference));
        // Both the list and the chosen entry are in place before InitCrossMarketing is called for
        // the slot.
        ui.*slot.entry = Random::OneOf(entries);
        // Positions run 0, 1, 2 for left, right and die, taken from the row order of
        // kPromotionSlots. Reordering the rows would pair entries with the wrong positions.
        ui.InitCrossMarketing(position++);
    }
}

}  // namespace

void KeloServerAction::InitGameSettingVersion(const Json& json) {
    const int version = json.Last()["gsv"].AsInt();
    // Any difference counts, not just a higher number, so the server can return to an older block.
    // With 7 stored, a reply of 7 is skipped while 8 or 5 is stored; 0 or less never is.
    if (version >= 1 && version != Prefs::GetInt(kSettingsVersionKey)) {
        StoreBlock(json.Last());
        // Written after the block, so if storing is cut short the old number remains and the block
        // is taken again next time.
        Prefs::SetInt(kSettingsVersionKey, version);
    }
    // Runs even when no block was stored, which is how values kept from earlier sessions reach the
    // game.
    for (const Tuning& tuning : kTunings) std::visit([&tuning](auto* target) { Load(tuning, target); }, tuning.target);
    DrawPromotions();
}
