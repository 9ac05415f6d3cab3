#pragma once

#include "platform/Scene.h"

// The popup that offers champs coins.
class UI_PopUp_ChampsCoin : public Component {
public:
    void Dismiss();
};
