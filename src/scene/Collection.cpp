#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

void BuildCollection(UI_Controller& ui) {
    // UNBUILT
    ui.UI_MENY_STYLE_TAB = Slider(ui, "collection tabs", kOrderPages, UI_Controller::TARGET_POS_TOP);
    ui.UI_MENU_STYLE = Slider(ui, "collection", kOrderPages, UI_Controller::TARGET_POS_LEFT);
}
