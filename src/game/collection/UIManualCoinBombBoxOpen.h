#pragma once

#include "platform/Scene.h"

class LabelWidget;

// Leads to the play menu and there to the coin box.
class UIManualCoinBombBoxOpen : public Component {
public:
    void PressTabUIPlay();
    void PressOpenCoinBombBox();

    void OnStart() override;

    Handle<Node> Obj_Page_1_GotoPlayScene, Obj_Page_2_OpenBox;
    Handle<LabelWidget> Label_Coin_Bomb_Box_Manual, Label_Button_Tab_Play, Label_Manual_Coin_Bomb_Box_Open;
};
