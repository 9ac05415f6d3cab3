/*
 * Offers the player the coin card one step above the best one owned, with a line about ad removal
 * unless this is the paid edition, and then leads to the shop or closes.
 */
#include "game/collection/UIManualShopBenefit.h"

#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

namespace {

// The better card is tested first because a player can own both: with quadruple and double owned,
// the first test wins and octuple is offered.
const std::string& NextCardText() {
    if (Profile().INFINITY_QUADRUPLE_COIN() == 1) return Texts().SHOP_EXPLANATION_OCTUPLE_COIN;
    if (Profile().INFINITY_DOUBLE_COIN() == 1) return Texts().SHOP_EXPLANATION_QUADRUPLE_COIN;
    return Texts().SHOP_EXPLANATION_DOUEBLE_COIN;
}

}  // namespace

void UIManualShopBenefit::OnStart() {
    // With the octuple card nothing better is left to offer, so the node is destroyed before a
    // label is written.
    if (Profile().INFINITY_OCTUPLE_COIN() == 1) return PressBack();
    const std::string no_ads = OS_Support::IsPaidEdition() ? "" : "● " + Texts().SHOP_AD_FREE_TEXT + "\n\n";
    Label_Manual_Text->SetText(no_ads + "● " + NextCardText());
    Label_Button_OK->SetText(Texts().OK);
    Label_Button_Back->SetText(Texts().BACK);
}

void UIManualShopBenefit::PressOk() {
    Ui().Show_UI_Shop();
    GetNode().Destroy();
}
