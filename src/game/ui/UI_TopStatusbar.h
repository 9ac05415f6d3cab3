#pragma once

#include "platform/Handle.h"
#include "platform/Scene.h"

// The status bar's two purses, which a championship match puts away.
class UI_TopStatusbar : public Component, public Singleton<UI_TopStatusbar> {
public:
    void ShowTopStatusbar_Diamond(bool B) { UI_TOP_STATUSBAR_DIAMOND->SetActive(B); }
    void ShowTopStatusbar_Coin(bool B) { UI_TOP_STATUSBAR_COIN->SetActive(B); }

    Handle<Node> UI_TOP_STATUSBAR_DIAMOND, UI_TOP_STATUSBAR_COIN;
};
