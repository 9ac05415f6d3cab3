#include "game/champs/UI_MenuChamps.h"
#include "game/champs/UI_PopUp_ChampsCoin.h"
#include "game/ui/UI_Controller.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

void BuildChampsMenu(UI_Controller& ui) {
    // UNBUILT
    ui.menuChamps = Layer(ui, "championship", kOrderWindows, true).Add<UI_MenuChamps>();
    ui.menuChamps->uiPopUpChampsCoin = Layer(ui, "champs coins", kOrderWindows, true).Add<UI_PopUp_ChampsCoin>();
}
