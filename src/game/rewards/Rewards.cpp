/*
 * Gathers the small pieces that the reward screens share: coin card pictures, amount and waiting
 * texts, countdown steps, payouts and the ways to other screens. Apart from the accumulator that
 * TakeElapsed changes for its caller, the functions keep no state here and work on the widgets,
 * profile and controller they reach.
 */
#include "game/rewards/Rewards.h"

#include <utility>

#include "game/gameplay/CoinShower.h"
#include "game/gameplay/UNIT.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_Toast.h"
#include "platform/Templates.h"
#include "platform/Widgets.h"

CoinCard CoinCard::Of(int factor) {
    switch (factor) {
        case 8: return {"up_menu_x8_02", &TD::SHOP_EXPLANATION_OCTUPLE_COIN};
        case 4: return {"up_menu_x4_02", &TD::SHOP_EXPLANATION_QUADRUPLE_COIN};
        // Also serves factor 1, so ShowCardBadge can set a sprite on a badge it has just hidden.
        default: return {"up_menu_double_02", &TD::SHOP_EXPLANATION_DOUEBLE_COIN};
    }
}

void CoinCard::Advertise(ImageWidget& picture, LabelWidget& text) const {
    picture.SetSprite(icon);
    text.SetText(Texts().*pitch);
}

void ShowCardBadge(ImageWidget& badge) {
    const int factor = Profile().CoinCardFactor();
    badge.SetActive(factor > 1);
    badge.SetSprite(CoinCard::Of(factor).icon);
}

std::string Plus(int amount) { return "+" + std::to_string(amount); }

std::string Plus(int least, int most) { return Plus(least) + " ~ " + std::to_string(most); }

float TakeElapsed(float& accumulated) {
    // Expects at least 1 in the accumulator. 1.25 returns 1 and leaves 0.25, while 2.5 returns 2.5
    // and leaves 0, so a long gap is caught up in one step. Exactly 2 still returns 1.
    if (accumulated - 1 > 1) return std::exchange(accumulated, 0.0f);
    accumulated -= 1;
    return 1;
}

std::string WaitText(double seconds) { return UI_Controller::Timer(seconds).value_or(""); }

void ShowAttendanceWait(LabelWidget& caption, LabelWidget& time) {
    const double rest = UI_EventTimeBox::dRestTime_AttendanceAvailable;
    caption.SetText(Texts().ATTENDANCE_NEXT_REWARD_IN);
    time.SetText(rest > 0 ? WaitText(rest) : "-");
}

void RestCoinBox(ImageWidget& box, ImageAnimation& animation) {
    // Paused first, since a running animation could replace the resting picture.
    animation.Pause();
    box.SetSprite("icon_Gacha_ani_01");
}

void ToastGain(int amount, const std::string& currency) {
    Ui().ShowToast(UI_Toast::TOAST_POSITION_TOP, "[55ff55]" + std::to_string(amount) + " " + currency + "[ffffff]", 3,
                   false);
}

// 49 coins shower for 1, 50 for 1.5 and 100 for 2.
void PayQuestCoins(int coins) { ShowerCoins(coins, coins < 50 ? 1 : coins < 100 ? 1.5f : 2); }

bool RefusedAsGuest() {
    // The notice is part of the check, so call this once per press and stop when it returns true.
    if (OS_Support::GPGS_GUEST_LOGIINED) KeloServerAction::ShowGuestRefusal();
    return OS_Support::GPGS_GUEST_LOGIINED;
}

void GoToShop() {
    Ui().DO_Playing_Back_To_Main();
    Ui().Show_UI_Shop();
}

void ShowAttendanceGuide() {
    Templates::Instantiate(std::string(UNIT::PATH_PREFAB) + "UI_Manual_ATTENDANCE_OPEN", *Ui().GetUI_Root());
}
