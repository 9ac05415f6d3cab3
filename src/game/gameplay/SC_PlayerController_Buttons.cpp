// The two play buttons, and the guard that saves a beginner from the wrong one.

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/online/OS_Support.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PopUp.h"

namespace {

// The last digit of TUTORIAL_CONTROL_GUIDE; ten more also vibrates.
constexpr int kGuidePopUpThenToast = 2;
constexpr int kGuideToast = 3;
constexpr int kLastNewbieStage = 3;

void ExplainRefusal(const std::string& danger, const std::string& advice) {
    const int guide = KeloConfig::TUTORIAL_CONTROL_GUIDE;
    const bool graduated = DB_PlayerGameData::Ins()->NEWBIE_CURRENT_STAGE() >= kLastNewbieStage;
    if (guide % 10 == kGuideToast || (guide % 10 == kGuidePopUpThenToast && graduated)) {
        UI_Controller::Ins()->ShowToast(danger + " " + advice, false);
    } else {
        UI_PopUp::MakePopUp_OK(TD::Ins()->TUTORIAL, danger + "\n" + advice);
    }
    if (guide > 10) OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_DIE, 1, 0);
}

}  // namespace

bool SC_PlayerController::IsBeginnerGuarded() const {
    return iHit < KeloConfig::GUIDE_BRAKKO_MODE_UNDER_HIT &&
           DB_PlayerGameData::Ins()->HIT_TOP() < KeloConfig::GUIDE_BRAKKO_MODE_END_TOP_HIT;
}

void SC_PlayerController::Move() {
    if (!bStartGameStatus) return;
    if (SC_PlayController::Ins()->BothButtonsPunch()) {
        player->Attack(true, UNIT::SIDE::LEFT);
    } else if (IsBeginnerGuarded() && player->CheckNeedAttack()) {
        ExplainRefusal(TD::Ins()->MANUAL_DIE_MOVE, TD::Ins()->MANUAL_DIE_MOVE_2);
    } else {
        player->Move(true);
    }
    TutorialAction();
}

void SC_PlayerController::Attack() {
    if (!bStartGameStatus) return;
    if (SC_PlayController::Ins()->BothButtonsPunch()) {
        player->Attack(true, UNIT::SIDE::RIGHT);
    } else if (IsBeginnerGuarded() && player->CheckNeedMove()) {
        ExplainRefusal(TD::Ins()->MANUAL_DIE_ATTACK, TD::Ins()->MANUAL_DIE_ATTACK_2);
    } else {
        player->Attack(true, UNIT::SIDE::N);
    }
}

void SC_PlayerController::TutorialAction() {
    if (SC_PlayController::Ins()->PLAY_MODE != SC_PlayController::kTutorialMode || !IsMe()) return;
    if (player->CheckNeedMove()) {
        UI_Controller::Ins()->ShowManual_PlayStart_Button_Move();
    } else {
        UI_Controller::Ins()->ShowManual_PlayStart_Button_Attack();
    }
}

void SC_PlayerController::AttackSandbag(UNIT::SIDE side) {
    SANDBAG_POS = -1;
    CurrentBag().Hit(1, side);
    if (!SC_PlayController::Ins()->BothButtonsPunch()) GenerateSandbag_Next(kAnySlot);
}
