/*
 * Holds the menu's widgets together with the state behind its coin display and its two tabs.
 * Refresh_ChampsCoinInfo loads the balance and the next due time from the profile, MayEnterMatch
 * tests the balance, SpendChampsActionCoin lowers it and StepRefill raises it again as coins fall
 * due. The balance itself lives in the profile; the members here are copies for display and
 * timing. Both tab methods go through SwitchTab, whose flag also decides whether StepRewardHit
 * plays effects. The two Step methods add one frame's time per call, so they must run once a
 * frame.
 */
#pragma once

#include <string>

#include "platform/Scene.h"

class Grid;
class ImageWidget;
class LabelWidget;
class PvP_Champs;
class SC_Sandbag;
class Style_Dummy_Character;
class TextInput;
class UI_PopUp_ChampsCoin;
class UI_Ranking_Column;

// The championship menu: the ladder, the coins that a match costs, and the three ways to start one.
class UI_MenuChamps : public Component, public Singleton<UI_MenuChamps> {
public:
    void Init();
    void InitText();
    void InitChampsRanking();

    void ShowStart();  // with its panels, once it has had a list
    void ShowInit();   // without them
    void Dismiss();
    int dismissals = 0;  // a reply that comes after one has lost its player
    void ExitChamps();

    // The list. Rows are added in the order in which they are shown.
    void RemoveAllRankingList();
    void SetMyRankingChamps(int SEASON_NO, int TYPE, int TIER, int TIER_GRADE, int RANKING_ORDER, float PERCENT,
                            int SCORE);
    void AddRankingChamps(int TYPE, int RANKER_TIER, int RANKER_TIER_GRADE, int RANKING_ORDER, int CHARACTER_INDEX,
                          int PLACE_INDEX, const std::string& NICKNAME, float PERCENT, int SCORE);
    void RefreshChampsLadderPoint();
    void ReorderingRankingList();
    void ShowAllFinish();

    void ShowChamps_Ranking();
    void ShowChamps_SeasonReward();

    void Refresh_ChampsCoinInfo();
    // Takes COUNT coins without testing that they are there, so MayEnterMatch has to come first.
    // Where coins are not counted, the balance stays as it is.
    void SpendChampsActionCoin(int COUNT);
    void ShowPopUp_ChampsCoin();

    void StartPvP_AI();
    void StartPvP_Real();
    void StartPvP_Real_Friendly();
    void InitRoomName(const std::string& ROOM_NAME);

    void PressSetting_OppoentOnOff();
    void RefreshSetting_OpponentOnOff();

    Handle<PvP_Champs> pvpChamps;
    Handle<UI_PopUp_ChampsCoin> uiPopUpChampsCoin;
    Handle<Node> Obj_UI_LEFT, Obj_UI_RIGHT;
    Handle<Grid> Grid_UI_LEFT_RANKING_VIEW;
    Handle<Node> UI_ChampsRanking, UI_ChampsSeasonReward;

    Handle<LabelWidget> Label_ChampsSeasonReward_Title, Label_ChampsSeasonReward_Preparing;
    Handle<ImageWidget> Sprite_Champs_SeasonReward_Type_Icon;
    Handle<LabelWidget> Label_Champs_SeasonReward_Name;
    Handle<Style_Dummy_Character> styleDummyCharacter_SeasonReward;
    Handle<SC_Sandbag> ShowUp_Sandbag_ChampsSeasonReward;
    Handle<Node> reward_hit_position;

    Handle<TextInput> Input_Champs_RoomName;
    Handle<LabelWidget> Label_Champs_Button_Friendly_Start, Label_Champs_Button_FriendlyRandom_Start;
    Handle<Node> Obj_Button_Real_Random;
    Handle<LabelWidget> Label_Champs_Info_Total_Win_Text, Label_Champs_Info_Total_Win_Value;
    Handle<LabelWidget> Label_Champs_Info_Total_Friendly_Win_Text, Label_Champs_Info_Total_Friendly_Win_Value;
    Handle<ImageWidget> spriteChamspOpponentShowButton;
    Handle<LabelWidget> Label_Champs_Title;
    Handle<ImageWidget> Sprite_Champs_Tier_My;
    Handle<LabelWidget> Label_Champs_Tier_My, Label_Champs_SeasonNo, Label_Champs_My_Nickname;
    Handle<LabelWidget> Label_Champs_ActionCoin;
    Handle<Node> Obj_Champs_ActionCoint_Cooltime;
    Handle<LabelWidget> Label_Champs_ActionCoin_Cooltime;
    Handle<Style_Dummy_Character> styleDummyCharacter_My;

    // What this season's reward is. Init turns all five off.
    bool bSeasonReward_Character = false;
    bool bSeasonReward_Sandbag = false;
    bool bSeasonReward_Hit = false;
    bool bSeasonReward_Aura = false;
    bool bSeasonReward_Place = false;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowPanels();
    void RefreshWinTotals();

    // Has to run before the first SwitchTab, because it gives the previews their items and hides
    // them.
    void InitSeasonReward();
    void NameSeasonReward();
    void SwitchTab(bool to_season_reward);
    void StepRewardHit();

    static bool CountsCoins();
    // Only asks, and shows a toast on refusal. No coin is taken until SpendChampsActionCoin.
    static bool MayEnterMatch();
    void ShowCoinCount(const char* separator);
    // Sets the due time here and in the profile together, so that a later Refresh_ChampsCoinInfo
    // continues the same wait.
    void SetRefillClock(double due);
    void ShowRefillTime();
    void StepRefill();

    int LC = -1;
    std::string roomName;
    bool bShowBefore = false;
    int iSeasonNo = 1;
    Handle<UI_Ranking_Column> rankingColumn_My;
    int iChampsTotalWin = -1, iChampsTotalWinCurrent = -1;
    int iChampsTotalFriendlyWin = -1, iChampsTotalFriendlyWinCurrent = -1;

    bool bShowChampsSeasonReward = false;
    // The hit effect that StepRewardHit plays, set by InitSeasonReward.
    int HIT_ARRAY_IDNEX = -1;
    float fDelayGachaHitShow = 0;
    // Seconds between two reward hits.
    float fDelayGachaHitShowMax = 0.5f;

    // Set by Refresh_ChampsCoinInfo when coins are not counted; from then on StepRefill returns at
    // once.
    bool bInfinityChampsCoin = false;
    int iChampsCoinCnt = -1;  // as shown
    float fActionCoinCooltimeCheckDelay = 0;
    // In seconds on the clock of GControl::GetTimeNowSec. The -1 is a time long past, so it must
    // be replaced from the profile before StepRefill compares it with the present.
    double dBeforeActoinCoinGetTime = -1;  // when the next coin is due
    // Derived from the due time by ShowRefillTime at each display, and never counted down by
    // itself.
    double dActoinCoinCooltime = 0;        // the seconds until then
};
