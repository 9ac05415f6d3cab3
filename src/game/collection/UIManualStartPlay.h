#pragma once

#include "game/ui/PlayOption.h"
#include "platform/Scene.h"

class LabelWidget;

// The overlay of the guided play. It shows which button to press and explains the other one; after some hits it
// lets the passion run out, and sums up the rules.
class UIManualStartPlay : public Component {
public:
    // Its two variants are kGuidedPlay and kNewbiePractice.
    void SetModeTutorial(int MODE);
    void InitText();

    // Pages.
    void Show_Manual_Press_Button_Manual();
    void Tutorial_Next_Press_Start_Button();
    void Show_Manual_Button_Move() { ShowHint(Obj_Manual_Playing_Button_Move); }
    void Show_Manual_Button_Attack() { ShowHint(Obj_Manual_Playing_Button_Attack); }
    void Show_Manual_PassionGauge();
    void Show_Manual_Button_GiveUp();  // the final page

    // Buttons.
    void Tutorial_Press_Start_Button() { StartPlay(kGuidedPlay); }
    void Tutorial_Press_Start_Button_Newbie() { StartPlay(kNewbiePractice); }
    void Press_Button_Move();
    void Press_Button_Attack();
    void Press_Button_Move_Fail();
    void Press_Button_Attack_Fail();
    void Press_Top_Panel_Lock();
    void Press_Button_GiveUp();
    void Press_GiveUp_Tutorial();  // the back key
    void CompleteAndExit();

    void Exit();
    void Exit_To_Newbie();

    void OnFrame() override;

    Handle<Node> Obj_Manual_Press_Tutorial_Button, Obj_Manual_Press_Start_Button, Obj_Manual_Playing;
    Handle<Node> Obj_Manual_Playing_Button_Move, Obj_Manual_Playing_Button_Attack;
    Handle<Node> Obj_Manual_Playing_Button_Tutorial_GiveUp, Obj_Manual_Playing_Button_Tutorial_End;
    Handle<Node> Obj_Page_Text_Final;
    Handle<LabelWidget> Label_Press_Tutorial_Button, Label_Press_Start_Button;
    Handle<LabelWidget> Label_Manual_Top_NextPosition, Label_Manual_Top_PassionGauge;
    Handle<LabelWidget> Label_Manual_Die_Move, Label_Manual_Die_Attack, Label_Manual_Rapid_Shot;
    Handle<LabelWidget> Label_Manual_Combo_Start, Label_Manual_Combo_Keep, Label_Manual_Combo_Bonus;
    Handle<LabelWidget> Label_Button_Tutorial_Complete;

private:
    void StartPlay(int option);
    void ShowHint(const Node* page);
    void ShowCaption(const LabelWidget* caption);
    void CompleteNewbieStage();

    int LC = -1;
    int iModeTutorial = kGuidedPlay;
};
