/*
 * Labels a single button that starts a normal play, calls for the background music and then
 * removes the prompt.
 */
#include "game/collection/UIManualStartPlayReal.h"

#include "game/data/DB_BGM.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

void UIManualStartPlayReal::OnStart() { Label_Real_Start_Play->SetText(Texts().MANUAL_START_PLAY_REAL); }

void UIManualStartPlayReal::PressStartButton() {
    Ui().DO_Playing_Start_Normal();
    DB_BGM::PlayBGM(false);
    GetNode().Destroy();
}
