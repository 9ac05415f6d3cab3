#include "game/collection/UIManualStartPlay.h"

void UIManualStartPlay::Show_Manual_PassionGauge() {
    // UNBUILT
}

void UIManualStartPlay::Press_Button_GiveUp() {
    // UNBUILT
}
