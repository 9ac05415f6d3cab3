/*
 * Walks the player through two pages in a fixed order. PressGiftBoxOpen opens the gacha box in the
 * shop and starts the routine that swaps the pages; PressCollection then opens the style menu and
 * destroys this node.
 */
#include "game/collection/UIManualShopOpenBox.h"

#include "game/rewards/UI_MenuShop.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

void UIManualShopOpenBox::OnStart() {
    Label_Open_Box->SetText(Texts().SHOP_GACHA_OPEN);
    Label_Content_2_Button_Manual->SetText(Texts().MANUAL_GOTO_COLLECTION_TAB);
    Label_Button_Tab_Style->SetText(Texts().STYLE);
    Object_Content_1_OpenBox->SetActive(true);
    Object_Content_2_PressCollection->SetActive(false);
    Object_Content_2_Button_Manual->SetActive(false);
}

void UIManualShopOpenBox::PressGiftBoxOpen() {
    Ui().SetTouchBlock(1, 0);
    Ui().Show_UI_Shop();  // the back key may have left it, and the box opens only in view
    UI_MenuShop::Ins()->OpenGachaBox();
    StartRoutine(ShowNextPAge());
}

// The pages change at once, but the button that leads on appears only 4 seconds later, which
// leaves the opened box that long on view.
Routine UIManualShopOpenBox::ShowNextPAge() {
    Object_Content_1_OpenBox->SetActive(false);
    Object_Content_2_PressCollection->SetActive(true);
    co_await Seconds(4);
    Object_Content_2_Button_Manual->SetActive(true);
}

void UIManualShopOpenBox::PressCollection() {
    Ui().SetTouchBlock(0.5f, 0);
    Ui().Show_UI_Style();
    GetNode().Destroy();
}
