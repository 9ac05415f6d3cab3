#include "game/collection/UI_Newbie.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/ui/UI_Controller.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

void BuildNewbiePanel(UI_Controller& ui) {
    // UNBUILT
    Scene::Find<DB_PlayerGameData>()->uiNewbie = Layer(ui, "newbie panel", kOrderNewbie).Add<UI_Newbie>();
}
