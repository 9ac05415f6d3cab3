#pragma once

#include "platform/Scene.h"

// The panel that leads a new player through the three newbie stages.
class UI_Newbie : public Component {
public:
    static constexpr int NEWBIE_REWARD_COIN_1 = 30;
    static constexpr int NEWBIE_REWARD_COIN_2 = 70;
    static constexpr int NEWBIE_REWARD_COIN_3 = 150;

    void Init();
    void Show();
    void Dismiss();
};
