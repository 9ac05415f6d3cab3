#pragma once

#include "platform/Scene.h"

class LabelWidget;

// Sends the player off into the first play that counts.
class UIManualStartPlayReal : public Component {
public:
    void PressStartButton();

    void OnStart() override;

    Handle<LabelWidget> Label_Real_Start_Play;
};
