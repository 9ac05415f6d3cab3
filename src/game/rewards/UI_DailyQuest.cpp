/*
 * Turns a mode's best hit count into completed quest targets and pays coins for those not yet
 * paid. Progress is two saved counts for each mode, completed and paid, and the gap between them
 * is what can be claimed. CheckDailyQuestComplete moves the first count, ShowDailyQuest draws
 * both, and a claim pays the gap and moves the second count up to the first. PLAY_MODE_CURRENT
 * carries the mode from either of the first two to the claim.
 */
#include "game/rewards/UI_DailyQuest.h"

#include <algorithm>
#include <numeric>

#include "game/frame/GControl.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

namespace {

using Quests = UI_DailyQuest;

// Ties a mode's targets to the keys of its two saved counts. Nothing is kept here: each call reads
// the saved value again.
struct Ladder {
    const Quests::Levels& targets;
    const char* completed_key;
    const char* paid_key;

    // The counts index arrays of ten entries, so a stored value outside 0 to 10 is clamped before
    // use.
    static int Stored(const char* key) { return std::clamp(DB_PlayerGameData::GetPrefInt(key, 0), 0, Quests::kLevels); }
    int Completed() const { return Stored(completed_key); }
    int Paid() const { return Stored(paid_key); }
};

// None for a mode without quests.
const Ladder* LadderOf(int mode) {
    static constexpr Ladder kLadders[] = {
        {Quests::arQuestTarget_Brakko, Quests::FIELD_NAME_COMPLETE_LEVEL_BRAKKO,
         Quests::FIELD_NAME_RECEIVE_LEVEL_BRAKKO},
        {Quests::arQuestTarget_JabJabj, Quests::FIELD_NAME_COMPLETE_LEVEL_JABJAB,
         Quests::FIELD_NAME_RECEIVE_LEVEL_JABJAB},
        {Quests::arQuestTarget_Assault, Quests::FIELD_NAME_COMPLETE_LEVEL_ASSAULT,
         Quests::FIELD_NAME_RECEIVE_LEVEL_ASSAULT},
    };
    // Modes count from 1, so mode 2 picks entry 1.
    return mode >= 1 && mode <= std::ssize(kLadders) ? &kLadders[mode - 1] : nullptr;
}

}  // namespace

void UI_DailyQuest::CheckDailyQuestComplete(int MODE, int HIT) {
    PLAY_MODE_CURRENT = MODE;
    const Ladder* ladder = LadderOf(MODE);
    if (!ladder) return;
    // upper_bound finds the first target above HIT, so its index is the number of targets met: 30
    // hits in Brakko meet 3, 10 and 30, and 3 is saved. The count is overwritten, not raised, so a
    // HIT below the best would lower it.
    const auto reached = std::ranges::upper_bound(ladder->targets, HIT) - ladder->targets.begin();
    DB_PlayerGameData::SetPrefInt(ladder->completed_key, static_cast<int>(reached));
}

void UI_DailyQuest::ShowDailyQuest() {
    SetActive(true);
    PLAY_MODE_CURRENT = Play().PLAY_MODE;
    FillRows(PLAY_MODE_CURRENT);
    Label_Reward_Coin->SetText(std::to_string(CalculateTotalRewardCoin(PLAY_MODE_CURRENT)));
    FillButtons();
    InitText();
}

// A mode without quests leaves the rows as they are, so they must not begin blank.
void UI_DailyQuest::OnWake() { FillRows(SC_PlayController::PLAY_MODE_ORIGINAL); }

void UI_DailyQuest::FillRows(int mode) {
    const Ladder* ladder = LadderOf(mode);
    if (!ladder) return;
    for (int row = 0; row < kLevels; ++row) {
        // Rows count from 0, so 3 completed targets light rows 0 to 2. The mark set below follows
        // the paid count, which lags behind until a claim.
        const bool completed = row < ladder->Completed();
        arSprite_QuestFrame[row]->SetSprite(completed ? "ui_dot_down_menu_ui_04_bg" : "ui_dot_down_menu_ui_01_bg");
        arLabel_QuestTarget[row]->SetText(Texts().PLAYER_MAX_HIT + " " + std::to_string(ladder->targets[row]));
        arLabel_QuestReward[row]->SetText(Plus(arCoinReward[row]));
        arObj_QuestComplete[row]->SetActive(row < ladder->Paid());
    }
}

// At factor 1 the plain and the doubling buttons show; above it, one button that carries the
// factor replaces both.
void UI_DailyQuest::FillButtons() {
    const int factor = Profile().CoinCardFactor();
    Obj_BUtton_Get_All->SetActive(factor == 1);
    Obj_BUtton_Get_All_AD->SetActive(factor == 1);
    Obj_BUtton_Get_All_Multiple->SetActive(factor > 1);
    Sprite_Button_Get_All_Multiple_Icon->SetSprite(factor == 2 ? "up_menu_x2_02" : CoinCard::Of(factor).icon);
    Label_Button_Get_All_Multiple->SetText("x" + std::to_string(factor) + " " + Texts().DAILY_QUEST_GET_REWARD);
}

void UI_DailyQuest::InitText() {
    const TD& texts = Texts();
    Label_DailyQuest_Title->SetText(texts.DAILY_QUEST_TITLE + " - " + texts.PLAY_MODE_NORMAL);
    Label_DailyQuest_NextReward->SetText(texts.ATTENDANCE_NEXT_REWARD_IN);
    // The dash stands until OnFrame writes a wait, and stays while the attendance is due, since
    // OnFrame then returns early.
    Label_DailyQuest_NextRewardTime->SetText("-");
    Label_Reward_Text->SetText(texts.REWARD);
    Label_Button_Get_All->SetText(texts.DAILY_QUEST_GET_REWARD);
    Label_Button_Get_All_AD->SetText("x2 " + texts.DAILY_QUEST_GET_REWARD);
}

int UI_DailyQuest::CalculateTotalRewardCoin(int TYPE) {
    const Ladder* ladder = LadderOf(TYPE);
    // Besides giving 0, this keeps accumulate from a range that starts past its end.
    if (!ladder || ladder->Paid() >= ladder->Completed()) return 0;
    // With 2 paid and 5 completed, entries 2, 3 and 4 add up to 30 coins.
    return std::accumulate(arCoinReward.begin() + ladder->Paid(), arCoinReward.begin() + ladder->Completed(), 0);
}

void UI_DailyQuest::PressReceiveRewardAll_Normal() { PressReceiveRewardAll(Profile().CoinCardFactor()); }

void UI_DailyQuest::PressReceiveRewardAll_AD_2X() { PressReceiveRewardAll(2); }

void UI_DailyQuest::PressReceiveRewardAll(int multiple) {
    if (multiple < 1 || multiple > 8) return;
    // The total must be taken before the paid count is saved, or it would be 0. A second press
    // finds the counts equal and so has 0 to pay.
    PayQuestCoins(CalculateTotalRewardCoin(PLAY_MODE_CURRENT) * multiple);
    if (const Ladder* ladder = LadderOf(PLAY_MODE_CURRENT)) {
        DB_PlayerGameData::SetPrefInt(ladder->paid_key, ladder->Completed());
    }
}

void UI_DailyQuest::GotoAttendance() {
    Ui().DO_Playing_Back_To_Main();
    ShowAttendanceGuide();
    Exit();
}

void UI_DailyQuest::Exit() { SetActive(false); }

void UI_DailyQuest::OnFrame() {
    if (UI_EventTimeBox::isAttendanceAvailable) return;
    fDelaySec_Attendance += GControl::deltaTime_UI();
    if (fDelaySec_Attendance <= 1) return;
    // The elapsed time is dropped here because UI_EventTimeBox counts the wait down; this panel
    // just refreshes its labels about once a second.
    TakeElapsed(fDelaySec_Attendance);
    ShowAttendanceWait(*Label_DailyQuest_NextReward, *Label_DailyQuest_NextRewardTime);
}
