#include "game/gameplay/WrongPress.h"

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloConfig.h"
#include "game/online/OS_Support.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PopUp.h"

namespace {

// The last digit of TUTORIAL_CONTROL_GUIDE; ten more also vibrates.
constexpr int kGuidePopUpThenToast = 2;
constexpr int kGuideToast = 3;

void ExplainRefusal(const std::string& danger, const std::string& advice) {
    const int guide = KeloConfig::TUTORIAL_CONTROL_GUIDE;
    const bool graduated = !DB_PlayerGameData::Ins()->IsNewbie();
    if (guide % 10 == kGuideToast || (guide % 10 == kGuidePopUpThenToast && graduated)) {
        UI_Controller::Ins()->ShowToast(danger + " " + advice, false);
    } else {
        UI_PopUp::MakePopUp_OK(TD::Ins()->TUTORIAL, danger + "\n" + advice);
    }
    if (guide > 10) OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_DIE, 1, 0);
}

}  // namespace

void ExplainWrongStep() { ExplainRefusal(TD::Ins()->MANUAL_DIE_MOVE, TD::Ins()->MANUAL_DIE_MOVE_2); }

void ExplainWrongPunch() { ExplainRefusal(TD::Ins()->MANUAL_DIE_ATTACK, TD::Ins()->MANUAL_DIE_ATTACK_2); }
