/*
 * Declares the panel that shows and pays the hit targets of the current mode. Targets, rewards and
 * row widgets are parallel arrays, so one index means the same rung in each of them. The saved
 * keys hold how many rungs are completed and how many are paid. ShowDailyQuest or
 * CheckDailyQuestComplete has to set the mode before a claim can pay.
 */
#pragma once

#include <array>

#include "platform/Scene.h"

class ImageWidget;
class LabelWidget;

// Ten hit targets for each of three modes. A target pays once for each account: nothing resets them.
class UI_DailyQuest : public Component {
public:
    // Sizes the ladders, the rewards and the row widgets alike, and is the upper bound for the
    // saved counts.
    static constexpr int kLevels = 10;
    using Levels = std::array<int, kLevels>;

    static constexpr Levels arCoinReward = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    // Each ladder must ascend, because the completed count comes from a binary search.
    static constexpr Levels arQuestTarget_Brakko = {3, 10, 30, 50, 70, 100, 200, 300, 400, 500};
    static constexpr Levels arQuestTarget_JabJabj = {10, 50, 100, 200, 300, 400, 500, 700, 1000, 1500};
    static constexpr Levels arQuestTarget_Assault = {10, 30, 50, 70, 100, 120, 140, 160, 180, 200};

    static constexpr char FIELD_NAME_COMPLETE_LEVEL_BRAKKO[] = "COMPLETE_LEVEL_BRAKKO";
    static constexpr char FIELD_NAME_COMPLETE_LEVEL_JABJAB[] = "COMPLETE_LEVEL_JABJAB";
    static constexpr char FIELD_NAME_COMPLETE_LEVEL_ASSAULT[] = "COMPLETE_LEVEL_ASSAULT";
    // These keys name saved progress. Under a new name the paid count would read 0, and targets
    // already paid could be claimed again.
    static constexpr char FIELD_NAME_RECEIVE_LEVEL_BRAKKO[] = "DQ_RECEIVE_LEVEL_BRAKKO";
    static constexpr char FIELD_NAME_RECEIVE_LEVEL_JABJAB[] = "DQ_RECEIVE_LEVEL_JABJAB";
    static constexpr char FIELD_NAME_RECEIVE_LEVEL_ASSAULT[] = "DQ_RECEIVE_LEVEL_ASSAULT";

    // HIT is a new best of that mode.
    void CheckDailyQuestComplete(int MODE, int HIT);
    void ShowDailyQuest();
    void InitText();
    // The unpaid coins of a mode, before any multiplier.
    static int CalculateTotalRewardCoin(int TYPE);
    void PressReceiveRewardAll_Normal();
    void PressReceiveRewardAll_AD_2X();
    // Accepts 1 to 8 and ignores any other multiplier.
    void PressReceiveRewardAll(int multiple);
    void GotoAttendance();
    void Exit();

    // 0 belongs to no ladder, so a claim before a mode is set pays nothing.
    int PLAY_MODE_CURRENT = 0;

    std::array<Handle<ImageWidget>, kLevels> arSprite_QuestFrame;
    std::array<Handle<LabelWidget>, kLevels> arLabel_QuestTarget, arLabel_QuestReward;
    std::array<Handle<Node>, kLevels> arObj_QuestComplete;
    Handle<LabelWidget> Label_DailyQuest_Title, Label_DailyQuest_NextReward, Label_DailyQuest_NextRewardTime;
    Handle<LabelWidget> Label_Reward_Text, Label_Reward_Coin;
    Handle<Node> Obj_BUtton_Get_All, Obj_BUtton_Get_All_Multiple, Obj_BUtton_Get_All_AD;
    Handle<LabelWidget> Label_Button_Get_All, Label_Button_Get_All_Multiple, Label_Button_Get_All_AD;
    Handle<ImageWidget> Sprite_Button_Get_All_Multiple_Icon;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void FillRows(int mode);
    void FillButtons();

    // Seconds gathered since the wait labels were last refreshed.
    float fDelaySec_Attendance = 0;
};
