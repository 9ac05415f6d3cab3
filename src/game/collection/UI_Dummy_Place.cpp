#include "game/collection/UI_Dummy_Place.h"

void UI_Dummy_Place::SetAvailable(bool) {
    // UNBUILT
}
