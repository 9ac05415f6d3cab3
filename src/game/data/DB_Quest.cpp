/*
 * Draws one quest at random from three tables, keeps it in static members and in the account's
 * stored values, and judges it when a play ends. LoadQuest brings back a stored quest,
 * GenerateQuest makes a new one, CheckQuestAchieved_Die records whether it was met, and ResetQuest
 * clears it to make way for the next. InitDB_Quest has to run before GenerateQuest, because the
 * tables are empty until then. The two counters towards the next quest go straight to Prefs and
 * not through the profile.
 */
#include "game/data/DB_Quest.h"

#include "game/data/DB_PlayerGameData.h"
#include "game/data/Goal.h"
#include "game/frame/KeloManagerSound.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Toast.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Widgets.h"

namespace {

using Profile = DB_PlayerGameData;
using enum Goal::Type;

constexpr int kCoinReward = 1;

// A row gives ranges, not fixed values: the kHits row here asks for 30 to 49 hits, as 50 is
// excluded.
constexpr DB_Quest::Row kEasy[] = {
    {kHits, 30, 50, kCoinReward, 10, 10},
    {kCombo, 3, 5, kCoinReward, 10, 10},
    {kSeconds, 15, 20, kCoinReward, 10, 10},
};
constexpr DB_Quest::Row kNormal[] = {
    {kHits, 120, 150, kCoinReward, 15, 20},
    {kExactHits, 80, 100, kCoinReward, 20, 25},
    {kCombo, 20, 30, kCoinReward, 15, 20},
    {kSeconds, 40, 50, kCoinReward, 15, 20},
};
constexpr DB_Quest::Row kHard[] = {
    {kHits, 250, 300, kCoinReward, 20, 30},       //
    {kExactHits, 150, 250, kCoinReward, 25, 35},  //
    {kCombo, 50, 80, kCoinReward, 20, 30},        //
    {kExactCombo, 30, 50, kCoinReward, 25, 35},   //
    {kSeconds, 60, 80, kCoinReward, 20, 30},
};

struct StoredValue {
    const char* key;
    int& held;
};

// Members are held by reference, so one loop can save, load or clear all four. The table is
// constant, yet writing through held still changes the static member.
constexpr StoredValue kQuestValues[] = {
    {"QUEST_TYPE", DB_Quest::iQuestType},
    {"QUEST_REQUIRED_VALUE", DB_Quest::iQuestRequiredValue},
    {"QUEST_REWARD_TYPE", DB_Quest::iQuestRewardType},
    {"QUEST_REWARD_VALUE", DB_Quest::iQuestRewardValue},
};
constexpr const char* kCompleteKey = "QUEST_COMPLETE";
constexpr const char* kPlayCountKey = "QUEST_FOR_GENERATE_PLAY_COUNT";
constexpr const char* kTotalHitKey = "QUEST_FOR_GENERATE_TOTAL_HIT";

void StoreQuest() {
    for (const auto& [key, held] : kQuestValues) Profile::SetPrefInt(key, held);
}

void SetComplete(bool complete) {
    DB_Quest::isQuestComplete = complete;
    Profile::SetPrefBool(kCompleteKey, complete);
}

// The best hit record sets the shares of the tables. Above 500 they are 65, 30 and 5 percent: a
// draw of 0.5 gives easy, 0.9 normal and 0.97 hard. From 201 to 500 the first two shares add up to
// 1, so hard is out of reach, and at 200 or less only easy is drawn.
const std::vector<DB_Quest::Row>& DrawTable() {
    struct Shares {
        float easy;
        float normal;
    };
    const float draw = Random::Float(0.0f, 1.0f);
    const int best = Profile::Ins()->HIT_TOP();
    const Shares shares = best > 500 ? Shares{0.65f, 0.30f} : best > 200 ? Shares{0.75f, 0.25f} : Shares{1.0f, 0.0f};
    if (draw <= shares.easy) return DB_Quest::arQuestType_Easy;
    return draw <= shares.easy + shares.normal ? DB_Quest::arQuestType_Normal : DB_Quest::arQuestType_Hard;
}

}  // namespace

void DB_Quest::InitDB_Quest() {
    arQuestType_Easy.insert(arQuestType_Easy.end(), std::begin(kEasy), std::end(kEasy));
    arQuestType_Normal.assign(std::begin(kNormal), std::end(kNormal));
    arQuestType_Hard.insert(arQuestType_Hard.end(), std::begin(kHard), std::end(kHard));
}

void DB_Quest::LoadQuest() {
    isQuestExist = true;
    for (const auto& [key, held] : kQuestValues) {
        held = Profile::GetPrefInt(key, -1);
        // One value that is missing or below 1 means no quest. The loop still goes on, so that all
        // four members are refreshed.
        if (held < 1) isQuestExist = false;
    }
    isQuestComplete = Profile::GetPrefBool(kCompleteKey, false);
}

void DB_Quest::GenerateQuest() {
    // A completed quest stays until ResetQuest, so that a reward still to be collected is not
    // overwritten.
    if (isQuestComplete) return;
    const Row row = Random::OneOf(DrawTable());
    iQuestType = row.type;
    iQuestRequiredValue = Random::Int(row.required_from, row.required_below);
    iQuestRewardType = row.reward_type;
    iQuestRewardValue = Random::Int(row.reward_from, row.reward_below);
    StoreQuest();
    isQuestExist = true;
}

std::string DB_Quest::GetQuestInfo() {
    const std::string goal = Goal{iQuestType, iQuestRequiredValue}.Text();
    if (iQuestType >= kHits && iQuestType <= kCoins) return goal;
    if (iQuestType == kSeconds || iQuestType == kExactSeconds) return TD::Ins()->QUEST_NEED_ALIVE + " " + goal;
    return TD::Ins()->QUEST_WRONG_ERROR;
}

bool DB_Quest::CheckQuestAchieved_Die(int hit, int combo, int coin_this_stage, int playing_time_sec) {
    // Unlike a place, a quest never asks for an exact number of coins.
    const Goal goal = {iQuestType == kExactCoins ? int{kCoins} : iQuestType, iQuestRequiredValue};
    // The final true says that the play is over, which exact hits and an exact combo need. A miss
    // is stored too, as false.
    SetComplete(goal.IsMetBy({hit, combo, coin_this_stage, playing_time_sec, true}));
    if (!isQuestComplete) return false;

    UI_Controller::Ins()->UI_TOAST->ShowToast(UI_Toast::TOAST_POSITION_TOP, TD::Ins()->QUEST_COMPLETE_GET_REWARD,
                                              false);
    KeloManagerSound::Ins()->PlaySound(KeloManagerSound::SOUND_QUEST_COMPLETE);
    return true;
}

void DB_Quest::ResetQuest() {
    // -1 is below the limit of 1 in LoadQuest, so once stored it makes the next load find no
    // quest.
    for (const StoredValue& value : kQuestValues) value.held = -1;
    StoreQuest();
    SetComplete(false);
    isQuestExist = false;
    SetQUEST_FOR_GENERATE_PLAY_COUNT(0);
    SetQUEST_FOR_GENERATE_TOTAL_HIT(0);

    UI_Quest_Normal& panel = *UI_Quest_Normal::Ins();
    // The label gets a function instead of a string, so the text is looked up in TD each time the
    // function is called.
    panel.Label_Playing_Quest_Info->source = [] { return TD::Ins()->QUEST_CREATING_NOW; };
    panel.spritePlayingQuestInfoGauge->fill_amount = 0;
}

int DB_Quest::QUEST_FOR_GENERATE_PLAY_COUNT() {
    // -1 marks a count not yet read in this run. With nothing stored it starts at 10, not at the
    // zero that ResetQuest leaves.
    if (iQuestForGenerate_PlayCount == -1) iQuestForGenerate_PlayCount = Prefs::GetInt(kPlayCountKey, 10);
    return iQuestForGenerate_PlayCount;
}

int DB_Quest::QUEST_FOR_GENERATE_TOTAL_HIT() {
    if (iQuestForGenerate_TotalHit == -1) iQuestForGenerate_TotalHit = Prefs::GetInt(kTotalHitKey, 300);
    return iQuestForGenerate_TotalHit;
}

void DB_Quest::SetQUEST_FOR_GENERATE_PLAY_COUNT(int count) {
    iQuestForGenerate_PlayCount = count;
    Prefs::SetInt(kPlayCountKey, count);
}

void DB_Quest::SetQUEST_FOR_GENERATE_TOTAL_HIT(int hits) {
    iQuestForGenerate_TotalHit = hits;
    Prefs::SetInt(kTotalHitKey, hits);
}
