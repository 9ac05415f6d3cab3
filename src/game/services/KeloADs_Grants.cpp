/*
 * Holds what each reward code pays and which analytics events go with it, in one table. The
 * network's rewarded callback starts GetReward_RewardedAD(), which waits briefly, takes the code
 * and value stored by TryToShowVideo(), runs the grant from the table, reports success and ends
 * the process. Grants pay through the profile or call back into the screen that asked. A new
 * reward code needs a row here, or its video pays nothing.
 */
#include <algorithm>

#include "game/champs/UI_MenuChamps.h"
#include "game/champs/UI_PopUp_ChampsCoin.h"
#include "game/data/DB_Quest.h"
#include "game/frame/KeloGlobal.h"
#include "game/rewards/UI_Attendance.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/rewards/UI_PlayTimeRewardBox.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/services/KeloADs.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PlayEndBoard.h"

namespace {

// Has to stay shorter than kTouchBlockAfterVideo, 1 second, because the stored reward is read only
// after this wait.
constexpr float kGrantDelay = 0.2f;
constexpr int kDoubled = 2;

void Continue(int) {
    KeloGlobal::Ins()->SetIS_CONTINUED(false);
    Ui().DO_Playing_Continue();
}

void AddCoins(int coins) {
    Profile().AddCoins(coins);
    KeloManagerSound::Ins()->PlaySound_CoinGettingSound(KeloManagerSound::SOUND_COIN_GAIN, coins);
}

void AddDiamonds(int diamonds) {
    Profile().AddDiamonds(diamonds);
    KeloManagerSound::Ins()->PlaySound_CoinGettingSound(KeloManagerSound::SOUND_DIAMOND, diamonds);
}

// Shared ending of all quest payments: it closes the reward panel and its button, then plays the
// sound.
void CloseQuestReward() {
    UI_Quest_Normal::Ins()->DismissQuestRewardGet_Normal();
    UI_Quest_Normal::Ins()->DismissQuestRewardGet_Button_Normal();
    PlayUiSound(KeloManagerSound::SOUND_QUEST_GET_REWARD);
}

// Leaves DB_Quest alone, unlike the two normal quest payments below, which reset the quest.
void PayDailyQuest(int coins) {
    AddCoins(coins);
    CloseQuestReward();
}

void PayQuestInCoins(int coins) {
    DB_Quest::ResetQuest();
    AddCoins(coins);
    CloseQuestReward();
}

void PayQuestInDiamonds(int diamonds) {
    DB_Quest::ResetQuest();
    AddDiamonds(diamonds);
    CloseQuestReward();
}

void PayChampsCoins(int coins) {
    Profile().AddChampsCoins(coins);
    KeloManagerSound::Ins()->PlaySoundGoldDrop(coins, 0);
    UI_MenuChamps::Ins()->Refresh_ChampsCoinInfo();
    UI_MenuChamps::Ins()->uiPopUpChampsCoin->Dismiss();
}

// These three ignore the stored value: the screen that offered the video knows its own amount and
// pays it.
void DoubleCoinBox(int) { Ui().UI_TIME_EVENT_BOX->ProcessAddingCoinAfter_AD(); }
void DoubleAttendance(int) { Ui().UI_TIME_EVENT_BOX->uiAttendance->ProcessingGettingRewards(kDoubled); }
void DoublePlayTimeBox(int) { Ui().uiPlayEndPanel->uiPlayTimeRewardBox->ProcessReceivingCoin(kDoubled); }
// Stands in for codes that pay nothing here, so that a grant can always be called without a null
// check.
void Nothing(int) {}

struct Reward {
    int code;
    void (*grant)(int value);
    // Null means that no event is logged; Report() skips it.
    const char* success_event = nullptr;
    const char* start_event = nullptr;
};

constexpr Reward kRewards[] = {
    {KeloADs::kRewardContinue, Continue, "AD_REWARDED_SUCCESS_CONTINUE", "AD_REWARDED_START_CONTINUE"},
    {KeloADs::kRewardCoins, AddCoins},
    {KeloADs::kRewardQuestCoins, PayQuestInCoins, "AD_REWARDED_SUCCESS_QUEST_COIN"},
    {KeloADs::kRewardDiamonds, PayQuestInDiamonds},
    {KeloADs::kRewardQuestDiamonds, PayQuestInDiamonds},
    {KeloADs::kRewardChampsCoins, PayChampsCoins, "AD_REWARDED_SUCCESS_CHAMPS_COIN", "AD_REWARDED_START_CHAMPS_COIN"},
    {KeloADs::kRewardQuestChampsCoins, PayChampsCoins},
    {KeloADs::kRewardCoinBox, DoubleCoinBox, "AD_REWARDED_SUCCESS_TIME_EVENT_BOX_2X",
     "AD_REWARDED_START_TIME_EVENT_BOX_2X"},
    {KeloADs::kRewardAttendance, DoubleAttendance, "AD_REWARDED_SUCCESS_ATTENDANCE_2X",
     "AD_REWARDED_START_ATTENDANCE_2X"},
    {KeloADs::kRewardPlayTimeBox, DoublePlayTimeBox, "AD_REWARDED_SUCCESS_PLAYTIME_BOX",
     "AD_REWARDED_START_PLAYTIME_BOX"},
    {KeloADs::kRewardDailyBrakko, PayDailyQuest, "AD_REWARDED_SUCCESS_DAILY_QUEST_BRAKKO"},
    {KeloADs::kRewardDailyJabJab, Nothing, "AD_REWARDED_SUCCESS_DAILY_QUEST_JABJAB"},
    {KeloADs::kRewardDailyAssault, Nothing, "AD_REWARDED_SUCCESS_DAILY_QUEST_ASSAULT"},
};

// A code without a row, kNoReward included, yields a reward that pays nothing and logs nothing.
Reward RewardOf(int code) {
    const auto found = std::ranges::find(kRewards, code, &Reward::code);
    return found == std::end(kRewards) ? Reward{code, Nothing} : *found;
}

void Report(const char* event) {
    if (event) KeloAnalytics::Ins()->LogEvent(event);
}

}  // namespace

void KeloADs::SendAnalyticsData_StartRewardedAD(int REWARD_TYPE) { Report(RewardOf(REWARD_TYPE).start_event); }

Routine KeloADs::GetReward_RewardedAD() {
    co_await Seconds(kGrantDelay);
    // Taking the code also clears it, as the next line does with the value, so a repeated callback
    // finds kNoReward and pays nothing. With 22 and 100 stored, the first run resets the quest and
    // pays 100 coins; a second would do nothing.
    const Reward reward = RewardOf(std::exchange(iRewaredAD_Reward_Type, kNoReward));
    reward.grant(std::exchange(iREWARDED_AD_REWARD_VALUE, 0));
    Report(reward.success_event);
    EndProcess_RewardedAD();
}
