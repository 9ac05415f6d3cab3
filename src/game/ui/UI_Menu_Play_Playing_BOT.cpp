/*
 * Puts the two play buttons on either of two spots taken from the scene at start.
 */
#include "game/ui/UI_Menu_Play_Playing_BOT.h"

#include "platform/Widgets.h"

void UI_Menu_Play_Playing_BOT::OnStart() {
    // Kept once, so swapping back and forth starts from fixed spots, not from current ones.
    pos_left = transformMove->position;
    pos_right = transformAttack->position;
}

void UI_Menu_Play_Playing_BOT::SwapControllerButtons(bool IS_RIGHT) {
    transformMove->position = IS_RIGHT ? pos_left : pos_right;
    transformAttack->position = IS_RIGHT ? pos_right : pos_left;
    // The arrow keys stay with the sides.
    transformMove->Get<ButtonWidget>()->key = IS_RIGHT ? Key::kLeft : Key::kRight;
    transformAttack->Get<ButtonWidget>()->key = IS_RIGHT ? Key::kRight : Key::kLeft;
}
