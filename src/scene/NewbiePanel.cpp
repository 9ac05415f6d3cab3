#include "game/collection/UI_Newbie.h"
#include "game/ui/UI_Controller.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

void BuildNewbiePanel(UI_Controller& ui) {
    // UNBUILT
    Layer(ui, "newbie panel", kOrderNewbie).Add<UI_Newbie>();
}
