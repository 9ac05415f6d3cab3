#pragma once

#include "platform/Scene.h"

class LabelWidget;

// The tour of the Collection. Each button is named after the page that it leaves.
class UIManualStyle : public Component {
public:
    void Show();
    void ButtonPress_Character();
    void ButtonPress_Sandbag();
    void ButtonPress_Hit();
    void ButtonPress_Place();
    void Close();

    Handle<Node> ObjPage01, ObjPage02, ObjPage03, ObjPage04;
    Handle<LabelWidget> Label_Manual_Collection_1, Label_Manual_Collection_2, Label_Manual_Collection_3,
        Label_Manual_Collection_4;
};
