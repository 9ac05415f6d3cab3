#pragma once

#include "platform/Handle.h"
#include "platform/Scene.h"

class LabelWidget;

// The tab bar's sale badge.
class UI_MenuMain : public Component, public Singleton<UI_MenuMain> {
public:
    void Init();

    Handle<LabelWidget> Label_Shop_Main_Sale_Rate;  // Its parent is the badge.
};
