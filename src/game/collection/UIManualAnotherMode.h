#pragma once

#include "platform/Scene.h"

class LabelWidget;

// Leads into a first play of jab-jab, and names its two buttons while that starts.
class UIManualAnotherMode : public Component {
public:
    void PressChamgeMode();
    void PressStartAnotherModeGame();

    void OnStart() override;

    Handle<Node> Obj_Manual_1, Obj_Manual_2, Obj_Manual_3;
    Handle<LabelWidget> Label_Manual_Another_Mode, Label_Manual_Start_Play, Label_Manual_Attack_Left,
        Label_Manual_Attack_Right;

private:
    void ShowOnly(const Node* page);
    Routine DestroyDelay();
};
