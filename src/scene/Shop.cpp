#include "game/rewards/UI_MenuShop.h"
#include "game/rewards/UI_Recommendation.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

void BuildShop(UI_Controller& ui) {
    // UNBUILT
    ui.UI_MENU_SHOP = Slider(ui, "shop", kOrderPages, UI_Controller::TARGET_POS_RIGHT);
    ui.UI_MENU_SHOP->isWhenOut_ActiveFalse = true;
    ui.menuShop = PixelSpace(*ui.UI_MENU_SHOP).Add<UI_MenuShop>();
    Layer(ui, "referral", kOrderWindows, true).Add<UI_Recommendation>();
}
