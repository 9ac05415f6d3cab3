#include "game/collection/UI_Dummy_Character.h"

void UI_Dummy_Character::SetAvailable(bool) {
    // UNBUILT
}
