#pragma once

#include "platform/Arrangement.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class Grid;
class ImageWidget;
class LabelWidget;
class Style_Dummy_Character;
class UI_EventTimeBox;

// The panel of the seven daily rewards. The coin box keeps its clock and pays them.
class UI_Attendance : public Component {
public:
    static constexpr int kSteps = 7;

    static constexpr int Attendance_Reward_Day_1 = 100;
    static constexpr int Attendance_Reward_Day_2 = 150;
    static constexpr int Attendance_Reward_Day_3 = 200;
    static constexpr int Attendance_Reward_Day_4 = 200;
    static constexpr int Attendance_Reward_Day_5 = 250;
    static constexpr int Attendance_Reward_Day_6 = 300;
    static constexpr int Attendance_Reward_Day_7 = 200;  // diamonds

    // The first week's specials; the server settings block replaces them.
    static inline int Attendance_Reward_Day_2_First = 150;
    static inline int Attendance_Reward_Day_2_First_Type = 1;
    static inline int Attendance_Reward_Day_2_First_Value = 1;
    static inline int Attendance_Reward_Day_7_First_Type = 2;
    static inline int Attendance_Reward_Day_7_First_Value = 200;

    struct Reward {
        enum class Kind { kNone, kCoins, kSpecialCoins, kDiamonds, kCharacter };  // Only kCoins are multiplied.
        Kind kind = Kind::kNone;
        int value = 0;
    };

    // The widgets of one step.
    struct Cell {
        Handle<ImageWidget>& back;
        Handle<LabelWidget>& day;
        Handle<LabelWidget>& reward;
    };

    static Reward RewardOf(int claim);  // An account's first claim is 1.
    Cell CellOf(int step);              // 1 to 7

    void Show(int CALLER, UI_EventTimeBox* UI_EVENT_TIME_BOX);
    void PressGetReward_Normal();
    void PressGetReward_Multiple();
    void ProcessingGettingRewards(int MULTIPLE);
    void DismissPanel();
    void DismissPanel_Base(bool isCharacterShaderToGray);
    // Closes it for a screen that opens beneath it. The player gave no answer, so what a close hands a new player on
    // to waits until nothing lies over the screens.
    void GiveWay();
    void MakeManualStartReal();
    void PressTestAction();

    Handle<UI_EventTimeBox> uiEventTimeBox;
    Handle<LabelWidget> Label_Title, Label_Recommendation, Label_NextRewardIn, Label_RestTime;
    Handle<ImageWidget> Sprite_Day_1, Sprite_Day_2, Sprite_Day_3, Sprite_Day_4, Sprite_Day_5, Sprite_Day_6,
        Sprite_Day_7;
    Handle<LabelWidget> Label_Day_1, Label_Day_2, Label_Day_3, Label_Day_4, Label_Day_5, Label_Day_6, Label_Day_7;
    Handle<LabelWidget> Label_Day_1_Reward, Label_Day_2_Reward, Label_Day_3_Reward, Label_Day_4_Reward,
        Label_Day_5_Reward, Label_Day_6_Reward, Label_Day_7_Reward;
    Handle<LabelWidget> Label_Day_2_Reward_Long, Label_Day_7_Reward_Long;
    Handle<ImageWidget> Sprite_Day_2_Reward_Icon, Sprite_Day_7_Reward_Icon;
    Handle<Node> Obj_First_Week_Reward_Info;
    Handle<LabelWidget> Label_Day_Special_Reward_Title;
    Handle<Style_Dummy_Character> styleDummyCharacter_AttendanceReward;
    Handle<Grid> Grid_Buttons;
    Handle<Node> Obj_Button_Normal_Reward, Obj_Button_AD_Icon;
    Handle<LabelWidget> Label_Reward_Normal, Label_Reward_Multiple;
    Arrangement offer_below_ad_icon, offer_alone;

private:
    void FillCell(int step, Reward reward);
    void FillSpecialCell(int step, Reward reward, ImageWidget& icon, LabelWidget& long_label);
    void Feature(int step, int character);
    void FillButtons();
    void HandOnNewPlayer();
    Routine HandOnOnceInView();
    void AnnounceFinalLesson();

    int featured_character_ = -1;
    bool hand_on_owed_ = false;  // it gave way, and has not been shown or closed since
};
