#pragma once

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Scene.h"

// The bar of the two play buttons.
class UI_Menu_Play_Playing_BOT : public Component, public Singleton<UI_Menu_Play_Playing_BOT> {
public:
    // IS_RIGHT: the punch button is the right one.
    void SwapControllerButtons(bool IS_RIGHT);

    void OnStart() override;

    Handle<Node> transformMove, transformAttack;
    Vec3 pos_left{}, pos_right{};
};
