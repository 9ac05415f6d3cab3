#pragma once

#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class ImageWidget;
class LabelWidget;

// Counts down the offer to revive by watching an ad.
class UI_ContinueCounter : public Component {
public:
    static constexpr int iCounterMax = 10;
    static constexpr float fDecreasingCooltime_Speed = 2.5f;
    static constexpr float fCounterCoroutingDelay = 0.03f;

    void Init();
    void StartContinueCounter();
    // An impatient tap brings the count forward.
    void PressContinueOutside();
    // Ends the countdown at its next step.
    void Dismiss();
    void TryContinue() {}

    Handle<LabelWidget> Label_Title_Revive, Label_Button_Free, Label_Counter;
    Handle<ImageWidget> Sprite_Gauge;
    Handle<Node> Obj_No_Thanks;
    float fCountTimer = 0;
    float fCountGaugeFillTimer = 0;
    float fCounterGaugeFill = 1;
    int iCounter = iCounterMax;
    bool isTouchedSide = false;
    float fTouchedSideDelay = 0;

private:
    Routine CountDown();
    void CoolDownTap();
    void Step();
};
