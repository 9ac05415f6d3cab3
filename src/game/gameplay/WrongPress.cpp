/*
 * Turns a refused step or punch into a message of two texts, what went wrong and what to do, and
 * shows it by the tuning value and the player's experience.
 */
#include "game/gameplay/WrongPress.h"

#include "game/frame/KeloConfig.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"

namespace {

// The last digit of TUTORIAL_CONTROL_GUIDE; ten more also vibrates.
constexpr int kGuidePopUpThenToast = 2;
constexpr int kGuideToast = 3;

void ExplainRefusal(const std::string& danger, const std::string& advice) {
    const int guide = KeloConfig::TUTORIAL_CONTROL_GUIDE;
    const bool graduated = !Profile().IsNewbie();
    // With guide 2 a newbie gets the popup and others the toast; 12 does the same and vibrates,
    // and 13 gives all a toast with vibration.
    if (guide % 10 == kGuideToast || (guide % 10 == kGuidePopUpThenToast && graduated)) {
        Ui().ShowToast(danger + " " + advice, false);
    } else {
        UI_PopUp::MakePopUp_OK(Texts().TUTORIAL, danger + "\n" + advice);
    }
    if (guide > 10) OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_DIE, 1, 0);
}

}  // namespace

void ExplainWrongStep() { ExplainRefusal(Texts().MANUAL_DIE_MOVE, Texts().MANUAL_DIE_MOVE_2); }

void ExplainWrongPunch() { ExplainRefusal(Texts().MANUAL_DIE_ATTACK, Texts().MANUAL_DIE_ATTACK_2); }
