#include "game/collection/UI_Dummy_Hit.h"

void UI_Dummy_Hit::SetAvailable(bool) {
    // UNBUILT
}
