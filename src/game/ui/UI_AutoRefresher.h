#pragma once

#include "platform/Handle.h"
#include "platform/Scene.h"

class LabelWidget;

// Keeps the status bar's two counts in step with the profile.
class UI_AutoRefresher : public Component {
public:
    void StartRefresher();

    void OnFrame() override;

    Handle<LabelWidget> Label_User_Gem, Label_User_Coin;
    int user_gem_before = -1;
    int user_coin_before = -1;
    bool isActivation = false;
};
