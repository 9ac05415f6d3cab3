#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

void BuildCoinBox(UI_Controller& ui) {
    // UNBUILT
    ui.UI_TIME_EVENT_BOX = Layer(ui, "coin box", kOrderWindows).Add<UI_EventTimeBox>();
    Button(PixelSpace(*ui.UI_MENU_PLAY_TOP_LEFT), "menu.coin-box",
           {.at = {-120, 57}, .size = {30, 30}, .icon = "icon_Gacha_ani_01"},
           {&ui, &UI_Controller::PressTimeEventBoxOpen});
    Button(PixelSpace(*ui.UI_MENU_PLAY_TOP_RIGHT), "menu.attendance",
           {.at = {122, 24}, .size = {28, 28}, .icon = "big_calendar"}, {&ui, &UI_Controller::ShowAttendancePanel});
}
