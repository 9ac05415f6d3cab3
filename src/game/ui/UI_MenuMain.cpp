/*
 * Fills the sale badge with the best shop discount and hides it at zero.
 */
#include "game/ui/UI_MenuMain.h"

#include "game/rewards/UI_MenuShop.h"
#include "platform/Widgets.h"

void UI_MenuMain::Init() {
    const int discount = UI_MenuShop::BestDiscount();
    Label_Shop_Main_Sale_Rate->GetNode().Parent()->SetActive(discount > 0);
    Label_Shop_Main_Sale_Rate->SetText("-" + std::to_string(discount) + "%");
}
