#pragma once

#include "platform/Scene.h"

// The shop.
class UI_MenuShop : public Component {
public:
    static UI_MenuShop* Ins();

    void Init();
    void InitText();
    void RefreshInfo();
    void InitShopOut();
    void OpenGachaBox();
};
