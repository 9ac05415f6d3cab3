// The two play buttons, and the guard that saves a beginner from the wrong one.

#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/gameplay/WrongPress.h"
#include "game/ui/Shorthand.h"

bool SC_PlayerController::IsBeginnerGuarded() const {
    // Both limits must hold: a high best hit count lifts the guard even at the start of a play,
    // and enough hits in this play lift it for a beginner too.
    return iHit < KeloConfig::GUIDE_BRAKKO_MODE_UNDER_HIT &&
           Profile().HIT_TOP() < KeloConfig::GUIDE_BRAKKO_MODE_END_TOP_HIT;
}

void SC_PlayerController::Move() {
    if (!bStartGameStatus) return;
    // In these modes the button decides the side of the punch, and the fighter is not asked to
    // step.
    if (Play().BothButtonsPunch()) {
        player->Attack(true, UNIT::SIDE::LEFT);
    } else if (IsBeginnerGuarded() && player->CheckNeedAttack()) {
        ExplainWrongStep();
    } else {
        player->Move(true);
    }
    // The hint is chosen after the action, since the step may have changed which button is due.
    TutorialAction();
}

void SC_PlayerController::Attack() {
    if (!bStartGameStatus) return;
    if (Play().BothButtonsPunch()) {
        player->Attack(true, UNIT::SIDE::RIGHT);
    } else if (IsBeginnerGuarded() && player->CheckNeedMove()) {
        ExplainWrongPunch();
    } else {
        player->Attack(true, UNIT::SIDE::N);
    }
}

void SC_PlayerController::TutorialAction() {
    if (Play().PLAY_MODE != SC_PlayController::kTutorialMode || !IsMe()) return;
    if (player->CheckNeedMove()) {
        Ui().ShowManual_PlayStart_Button_Move();
    } else {
        Ui().ShowManual_PlayStart_Button_Attack();
    }
}

void SC_PlayerController::AttackSandbag(UNIT::SIDE side) {
    SANDBAG_POS = -1;
    // The bag must be struck before GenerateSandbag_Next, which moves CurrentBag on to the
    // following one.
    CurrentBag().Hit(1, side);
    if (!Play().BothButtonsPunch()) GenerateSandbag_Next(kAnySlot);
}
