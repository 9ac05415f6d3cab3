#include "game/collection/UIManualStartPlay.h"

void UIManualStartPlay::Show_Manual_PassionGauge() {
    // UNBUILT
}

void UIManualStartPlay::Press_Button_GiveUp() {
    // UNBUILT
}

void UIManualStartPlay::SetModeTutorial(int) {
    // UNBUILT
}

void UIManualStartPlay::Tutorial_Press_Start_Button_Newbie() {
    // UNBUILT
}

void UIManualStartPlay::Tutorial_Next_Press_Start_Button() {
    // UNBUILT
}

void UIManualStartPlay::Show_Manual_Press_Button_Manual() {
    // UNBUILT
}

void UIManualStartPlay::Show_Manual_Button_Move() {
    // UNBUILT
}

void UIManualStartPlay::Show_Manual_Button_Attack() {
    // UNBUILT
}

void UIManualStartPlay::Show_Manual_Button_GiveUp() {
    // UNBUILT
}

void UIManualStartPlay::Press_GiveUp_Tutorial() {
    // UNBUILT
}

void UIManualStartPlay::Exit() {
    // UNBUILT
}
