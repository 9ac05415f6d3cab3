/*
 * Leads through three pages. OnStart sets the menu to the original mode, so that the first press
 * makes a real change to jab-jab; the second press starts play and shows the last page, which
 * removes itself after a delay.
 */
#include "game/collection/UIManualAnotherMode.h"

#include "game/data/DB_BGM.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_MenuPlay.h"
#include "platform/Widgets.h"

void UIManualAnotherMode::OnStart() {
    Label_Manual_Another_Mode->SetText(Texts().MANUAL_ANOTHER_MODE);
    Label_Manual_Start_Play->SetText(Texts().MANUAL_PRESS_START_BUTTON);
    Label_Manual_Attack_Left->SetText(Texts().TUTORIAL_V3_ATTACK_LEFT);
    Label_Manual_Attack_Right->SetText(Texts().TUTORIAL_V3_ATTACK_RIGHT);
    ShowOnly(Obj_Manual_1);
    UI_MenuPlay::Ins()->SetModeChange(SC_PlayController::PLAY_MODE_ORIGINAL);
}

void UIManualAnotherMode::PressChamgeMode() {
    UI_MenuPlay::Ins()->SetModeChange(SC_PlayController::PLAY_MODE_JABJAB);
    ShowOnly(Obj_Manual_2);
}

void UIManualAnotherMode::PressStartAnotherModeGame() {
    Ui().DO_Playing_Start_Normal();
    DB_BGM::PlayBGM(false);
    StartRoutine(DestroyDelay());
}

Routine UIManualAnotherMode::DestroyDelay() {
    ShowOnly(Obj_Manual_3);
    // Play is already running, so the page naming the two buttons stays over it for five seconds.
    co_await Seconds(5);
    GetNode().Destroy();
}

void UIManualAnotherMode::ShowOnly(const Node* page) {
    for (Node* each : {Obj_Manual_1, Obj_Manual_2, Obj_Manual_3}) each->SetActive(each == page);
}
