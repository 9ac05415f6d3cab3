#include "game/collection/UI_Newbie.h"

void UI_Newbie::Init() {
    // UNBUILT
}

void UI_Newbie::Show() {
    // UNBUILT
}

void UI_Newbie::Dismiss() {
    // UNBUILT
}
