#include "game/collection/UI_Dummy_Sandbag.h"

void UI_Dummy_Sandbag::SetAvailable(bool) {
    // UNBUILT
}

void UI_Dummy_Sandbag::SetSelectThisSandbag_Do(bool) {
    // UNBUILT
}
