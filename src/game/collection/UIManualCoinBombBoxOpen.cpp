/*
 * Guides the player to the coin box in two pages: the first press switches to the play screen, the
 * second opens the box and ends the overlay.
 */
#include "game/collection/UIManualCoinBombBoxOpen.h"

#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

void UIManualCoinBombBoxOpen::OnStart() {
    Obj_Page_1_GotoPlayScene->SetActive(true);
    Obj_Page_2_OpenBox->SetActive(false);
    Label_Coin_Bomb_Box_Manual->SetText(Texts().TIME_EVENT_BOX_MANUAL);
    Label_Button_Tab_Play->SetText(Texts().MAIN_BUTTON_PLAY);
    Label_Manual_Coin_Bomb_Box_Open->SetText(Texts().TIME_EVENT_BOX_MANUAL_OPEN_IT);
}

void UIManualCoinBombBoxOpen::PressTabUIPlay() {
    Ui().SetTouchBlock(0.5f, 0);
    Ui().Show_UI_Play();
    // The pages swap along with the screen, as the second one concerns the box there.
    Obj_Page_1_GotoPlayScene->SetActive(false);
    Obj_Page_2_OpenBox->SetActive(true);
}

void UIManualCoinBombBoxOpen::PressOpenCoinBombBox() {
    Ui().PressTimeEventBoxOpen();
    GetNode().Destroy();
}
