/*
 * Declares one board with two panels, where showing the result of one kind hides the panel of the
 * other. The normal side goes through fillers that return the marks earned; the match side splits
 * into ladder and friendly fillers with shared captions. Both sides share the shadow tween and the
 * stored language code.
 */
#pragma once

#include <string>

#include "platform/Handle.h"
#include "platform/Scene.h"

class Grid;
class ImageWidget;
class LabelWidget;
class TweenAlpha;
class TweenPosition;
class UI_PlayTimeRewardBox;

// The result of a play or of a championship match.
class UI_PlayEndBoard : public Component, public Singleton<UI_PlayEndBoard> {
public:
    void ShowEndScore_Normal();
    void InitEndScore_Champs();
    // DIE_PLAYER_ORDER is the player who went down, so the enemy's value means a win.
    void ShowEndScore_Champs(int CHAMPS_TYPE, int DIE_PLAYER_ORDER, int MY_RANKING);

    // Does nothing unless isThumbUp is set, so fill the board first.
    void ShowThumbUP();
    void DismissThumbUp();
    void PressThumbUp();
    void ShowButton_Famousness();
    void DismissButton_Famousness();
    void ShowFamousButtonLighting();
    void DismissFamousButtonLighting();
    void ShowButton_QuestGetReward();
    void DismissButton_QuestGetReward();

    void OnStart() override;
    void OnFrame() override;

    Handle<TweenAlpha> tweenAlpha_Back_Shadow;
    Handle<Node> objButton_Famousness, objButton_FamousnessLighting;
    Handle<ImageWidget> Sprite_Place_Upgrade_Info_Button_Play;

    Handle<Node> Obj_ResultPanel_Normal;
    Handle<UI_PlayTimeRewardBox> uiPlayTimeRewardBox;
    Handle<Grid> gridColumns;
    Handle<LabelWidget> Label_Play_Score_Panel_Top_Left, Label_Play_Score_Panel_Current_Left;
    Handle<LabelWidget> Label_Play_Score_Panel_Top_Right, Label_Play_Score_Panel_Current_Right;
    Handle<LabelWidget> Label_Hit_Top, Label_Hit_Current, Label_Max_Combo_Top, Label_Max_Combo_Current;
    Handle<LabelWidget> Label_Play_Score_Panel_New_Record_1, Label_Play_Score_Panel_New_Record_TOP_1;
    Handle<LabelWidget> Label_Play_Score_Panel_New_Record_2, Label_Play_Score_Panel_New_Record_TOP_2;
    Handle<LabelWidget> Label_NewRecord_Hit_Number, Label_NewRecord_MaxCombo_Number;
    Handle<TweenPosition> tweenPosition_Current_Record, tweenPosition_New_Record_Hit,
        tweenPosition_New_Record_MaxCombot;
    // True after a basic play with a new record and a best above 100 hits.
    bool isThumbUp = false;
    Handle<Node> ObjThumbUp;
    Handle<TweenAlpha> tweenAlphaThumbUp;

    Handle<Node> Obj_ResultPanel_Champs;
    Handle<Node> Obj_Champs_KO, Obj_Champs_Win, Obj_Champs_Lose;
    Handle<ImageWidget> Sprite_Champs_BG, Sprite_Champs_Tier_Icon;
    Handle<LabelWidget> Label_Champs_Tier_No, Label_Champs_Tier_Text;
    Handle<Grid> Grid_PvP_Result_Info;
    Handle<LabelWidget> Label_Champs_Win, Label_Champs_Win_Val;
    Handle<LabelWidget> Label_Champs_Point, Label_Champs_Point_Val;
    Handle<LabelWidget> Label_Champs_Ranking, Label_Champs_Ranking_Val;
    Handle<Node> Obj_Winning_Streak;
    Handle<LabelWidget> Label_Champs_Winning_Streak, Label_Champs_Winning_Streak_Val;

private:
    // Which of the two new-record marks a result has earned.
    struct Marks {
        // The hit record, or the time record in the hundred-hits mode.
        bool first = false;
        // The combo record; only the basic mode can earn it.
        bool second = false;
    };

    // A caption with its value; as the best of the right column, an empty value hides that column.
    struct Figure {
        std::string caption, value;
    };

    Marks FillForMode(int mode);
    Marks FillBasic();
    Marks FillHundredHits();
    Marks FillHitsOnly(int record, bool is_new);
    void FillHits(const std::string& caption, int figure);
    void FillRightColumn(const Figure& best, const Figure& current);
    void FillFirstMark(const Figure& record);

    // Counts a win into the streak, so call it once for each match.
    void FillLadderMatch(bool won);
    void FillFriendlyMatch();
    void ShowStanding(int icon, int wins);
    void ShowLadderRows(bool shown);
    // Writes texts only, so a language change can repeat it.
    void CaptionMatch();

    int language_code_ = -1;
};
