#pragma once

#include "platform/Scene.h"

class LabelWidget;

// Advertises the next better coin card.
class UIManualShopBenefit : public Component {
public:
    void PressOk();
    void PressBack() { GetNode().Destroy(); }

    void OnStart() override;

    Handle<LabelWidget> Label_Manual_Text, Label_Button_OK, Label_Button_Back;
};
