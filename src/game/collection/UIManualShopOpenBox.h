#pragma once

#include "platform/Scene.h"

class LabelWidget;

// Has the player open a first gift box, and then leads on to the Collection.
class UIManualShopOpenBox : public Component {
public:
    void PressGiftBoxOpen();
    void PressCollection();

    void OnStart() override;

    Handle<Node> Object_Content_1_OpenBox, Object_Content_2_PressCollection, Object_Content_2_Button_Manual;
    Handle<LabelWidget> Label_Open_Box, Label_Content_2_Button_Manual, Label_Button_Tab_Style;

private:
    Routine ShowNextPAge();
};
