#pragma once

#include "platform/Scene.h"

// The overlay of the guided first play.
class UIManualStartPlay : public Component {
public:
    void Show_Manual_PassionGauge();
    void Press_Button_GiveUp();
};
