#pragma once

#include "platform/Scene.h"

// The result board's coin box for time played.
class UI_PlayTimeRewardBox : public Component {
public:
    void Refresh();
    void Dismiss();
    void ExitPopUp();

    Handle<Node> Obj_PopUp_Reward;

protected:
    void OnWake() override;
};
