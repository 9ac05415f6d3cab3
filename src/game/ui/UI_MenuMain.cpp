#include "game/ui/UI_MenuMain.h"

#include "game/frame/KeloConfig.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

namespace {

int TrainerDiscount() {
    if (Profile().INFINITY_TRAINER() != 0 || OS_Support::IsPaidEdition()) return 0;
    if (KeloConfig::SHOP_SALE_RATE_TRAINER == 1) return 67;
    return KeloConfig::SHOP_SALE_RATE_TRAINER == 2 ? 34 : 0;
}

int CoinCardDiscount() {
    if (Profile().INFINITY_DOUBLE_COIN() == 0) return 40;
    if (Profile().INFINITY_QUADRUPLE_COIN() == 0) return 55;
    return Profile().INFINITY_OCTUPLE_COIN() == 0 ? 40 : 0;
}

}  // namespace

void UI_MenuMain::Init() {
    const int discount = std::max(TrainerDiscount(), CoinCardDiscount());
    Label_Shop_Main_Sale_Rate->GetNode().Parent()->SetActive(discount > 0);
    Label_Shop_Main_Sale_Rate->SetText("-" + std::to_string(discount) + "%");
}
