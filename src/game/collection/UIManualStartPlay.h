#pragma once

#include "platform/Scene.h"

// The overlay of the guided first play.
class UIManualStartPlay : public Component {
public:
    void SetModeTutorial(int PLAY_MODE);
    void Tutorial_Press_Start_Button_Newbie();
    void Tutorial_Next_Press_Start_Button();
    void Show_Manual_Press_Button_Manual();
    void Show_Manual_Button_Move();
    void Show_Manual_Button_Attack();
    void Show_Manual_Button_GiveUp();
    void Press_GiveUp_Tutorial();
    void Exit();
    void Show_Manual_PassionGauge();
    void Press_Button_GiveUp();
};
