#include "game/champs/UI_PopUp_ChampsCoin.h"

void UI_PopUp_ChampsCoin::Dismiss() {
    // UNBUILT
}
