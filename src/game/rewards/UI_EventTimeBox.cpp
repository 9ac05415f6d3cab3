/*
 * Runs the coin box's board, from offering a claim to starting the payment. OpenBoard chooses the
 * offers by the player's coin card, and a press then leads to a server time check, to the shop or,
 * by way of an ad, to ProcessAddingCoinAfter_AD. Both paying paths meet in
 * ReceivingTimeEventBox_Processing, which restarts the wait, saves the opening and starts the
 * coins. isCoinAddingProcessing spans a payment and refuses further claims until it is cleared.
 */
#include "game/rewards/UI_EventTimeBox.h"

#include <algorithm>

#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/rewards/Rewards.h"
#include "game/services/KeloMobileServices.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Widgets.h"

namespace {

constexpr int kFirstOpeningCoins = 110;
constexpr int kCheckFirst = 1, kAfterAd = 2;

// True only the first time on this device.
bool ShowAttendanceGuideOnce() {
    constexpr char kKey[] = "MANUAL_ATTENDANCE_OPEN";
    constexpr int kDue = 1, kShown = 2;
    if (Prefs::GetInt(kKey, kDue) != kDue) return false;
    // Saved before the guide opens, so that a later call finds it already shown.
    Prefs::SetInt(kKey, kShown);
    ShowAttendanceGuide();
    return true;
}

// Factor 1 gives 30 and 300, factor 2 gives 60 and 600.
std::string RangeText(int factor) {
    return Plus(UI_EventTimeBox::REWARD_COIN_MIN * factor, UI_EventTimeBox::REWARD_COIN_MAX * factor);
}

}  // namespace

void UI_EventTimeBox::ActionTimeEventBox() {
    SetActive(true);
    StartRoutine(OpenBoard());
}

Routine UI_EventTimeBox::OpenBoard() {
    co_await Seconds(0.05f);
    if (!isBoxAvailable) {
        UI_PopUp::MakePopUp_OK(Texts().TIME_EVENT_BOX_TITLE, Texts().TIME_EVENT_BOX_WRONG_TIME);
        co_return;
    }
    const int factor = Profile().CoinCardFactor();
    if (factor == 1) {
        // The busy test is left to the claim buttons here, while a card holder is refused before
        // the board opens.
        OfferPlainAndAdClaim();
    } else if (RefusedAsBusy()) {
        co_return;
    } else {
        OfferCardClaim(factor);
    }
    Label_Title->SetText(Texts().TIME_EVENT_BOX_TITLE);
    Label_Normal_Reward->SetText(RangeText(factor));
    Label_Normal_Reward_Button->SetText(Texts().GET);
    ShowCardBadge(*Sprite_Normal_Reward_Multiple_Icon);
    // Shown last, when its texts and buttons are already set.
    Obj_TimeEventBoxBoard->SetActive(true);
}

// Promotes the next card up: x4 to a player without it, x8 to one who has it. An x4 owner whose
// factor is already 8 sees no promotion.
void UI_EventTimeBox::OfferCardClaim(int factor) {
    const bool has_x4 = Profile().INFINITY_QUADRUPLE_COIN() == 1;
    CoinCard::Of(has_x4 ? 8 : 4).Advertise(*Sprite_DoubleCoinBenefit, *Label_DoubleCoinBenefit);
    Label_DoubleCoinBenefit->GetNode().Parent()->SetActive(!has_x4 || factor < 8);
    claim_alone.Apply();
    Obj_Button_Right_AD->SetActive(false);
}

void UI_EventTimeBox::OfferPlainAndAdClaim() {
    const CoinCard card = CoinCard::Of(2);
    card.Advertise(*Sprite_DoubleCoinBenefit, *Label_DoubleCoinBenefit);
    // The paid edition sells the doubling in the shop, where it is not free: it is offered as the attendance offers it.
    const bool paid = OS_Support::IsPaidEdition();
    if (paid) Sprite_AD_Button_Icon->SetSprite(card.icon);
    Label_Double_Reward->SetText(RangeText(2));
    Label_AD_Reward_Button->SetText(paid ? Texts().GETTING_2X : Texts().FREE);
}

// The flag goes up in ReceivingTimeEventBox. It comes down when the coin burst has ended, or when
// the check fails or finds the box not due.
bool UI_EventTimeBox::RefusedAsBusy() const {
    if (isCoinAddingProcessing) Ui().ShowToast(Texts().ERROR + " : CoinAdding", 1.5f, false);
    return isCoinAddingProcessing;
}

int UI_EventTimeBox::GetThisTimeRewardCoin(bool IS_AD_REWARD) {
    if (Profile().TIME_EVENT_BOX_OPEN_COUNT() == 0) {
        // The first opening has a fixed amount: 110 coins, or 220 after an ad or with the double
        // coin card.
        return kFirstOpeningCoins * (IS_AD_REWARD || Profile().INFINITY_DOUBLE_COIN() == 1 ? 2 : 1);
    }
    // About 75 draws in 100 fall between 30 and 70 coins, 24 between 70 and 130, and 1 between 130
    // and 300.
    const float luck = Random::Float(0, 1);
    const int coins = luck < 0.75f   ? Random::Int(REWARD_COIN_MIN, REWARD_COIN_MID_BOT)
                      : luck < 0.99f ? Random::Int(REWARD_COIN_MID_BOT, REWARD_COIN_MID_TOP)
                                     : Random::Int(REWARD_COIN_MID_TOP, REWARD_COIN_MAX);
    const int factor = Profile().CoinCardFactor();
    // An ad lifts a low draw to 70 before doubling, unless a card above x2 pays more by itself. A
    // draw of 45 gives 45 plain, 140 after an ad and 180 with a factor of 4.
    return IS_AD_REWARD && factor <= 2 ? std::max(coins, REWARD_COIN_MID_BOT) * 2 : coins * factor;
}

void UI_EventTimeBox::PressGetNormalReward() {
    if (RefusedAsGuest() || RefusedAsBusy()) return;
    // The amount is drawn now but paid after the server check. Being at least 1, it tells Grant to
    // pay without an ad.
    ReceivingTimeEventBox(kCheckFirst, GetThisTimeRewardCoin(false));
    ManualShowAttendanceOpen();
    Obj_TimeEventBoxBoard->SetActive(false);
}

void UI_EventTimeBox::PressedGetADReward() {
    if (RefusedAsGuest() || RefusedAsBusy()) return;
    Ui().ShowProgressBar();
    if (OS_Support::IsPaidEdition()) {
        PressDoubleCoinButton();
        Ui().DismissProgressBar();
    } else {
        // An amount of 0 makes Grant show the ad once the check has found the box due.
        StartRoutine(CheckBoxAvailable(4, kClaimBox, true, 0));
    }
}

void UI_EventTimeBox::ProcessAddingCoinAfter_AD() {
    // Drawn before the payment raises the opening count, or a first opening would miss its fixed
    // amount.
    const int coins = GetThisTimeRewardCoin(true);
    ManualShowAttendanceOpen();
    ReceivingTimeEventBox(kAfterAd, coins);
    Obj_TimeEventBoxBoard->SetActive(false);
}

void UI_EventTimeBox::PressDoubleCoinButton() {
    Ui().FLAG_TUTORAL = UI_Controller::kAttendanceGuideDue;
    GoToShop();
    Obj_TimeEventBoxBoard->SetActive(false);
}

void UI_EventTimeBox::ExitEventTimeBox() {
    Obj_TimeEventBoxBoard->SetActive(false);
    // Having just shown the guide, this withdraws the request for it that PressDoubleCoinButton
    // may have left.
    if (ShowAttendanceGuideOnce()) Ui().FLAG_TUTORAL = 0;
}

void UI_EventTimeBox::ManualShowAttendanceOpen() {
    if (isAttendanceAvailable) ShowAttendanceGuideOnce();
}

void UI_EventTimeBox::ReceivingTimeEventBox(int TYPE, int REWARD_COIN) {
    // Raised before the check starts, so that a second press during the wait for the server is
    // refused.
    isCoinAddingProcessing = true;
    if (TYPE == kCheckFirst) StartRoutine(CheckBoxAvailable(5, kClaimBox, true, REWARD_COIN));
    if (TYPE == kAfterAd) ReceivingTimeEventBox_Processing(REWARD_COIN);
}

void UI_EventTimeBox::ReceivingTimeEventBox_Processing(int REWARD_COIN) {
    ShowBoxCounting();
    isBoxAvailable = false;
    // The wait restarts here at 10801 seconds; later checks work it out again from the opening
    // time saved below.
    dNexeAvailableTime = D_TIME_BOX_AVAILABLE_COOLTIME + 1;
    Label_TimeEvent_Sec_Main->SetText(WaitText(dNexeAvailableTime));
    Label_TimeEvent_Sec_Playing->SetText(WaitText(dNexeAvailableTime));

    ShowParticleCoinGenerating();
    // This is the server's time from the last check, not the device's, so a real check has to come
    // first.
    Profile().SetTIME_EVENT_BOX_OPEN_DATETIME(KeloServerAction::TIME_SERVER_DATETIME.ToString());
    // The sum is made in 64 bits, so a count at the int limit does not overflow before it is
    // clamped.
    Profile().SetTIME_EVENT_BOX_OPEN_COUNT(ClampToInt(Profile().TIME_EVENT_BOX_OPEN_COUNT() + int64_t{1}));
    StartRoutine(TimeEventBoxCoinAdding(REWARD_COIN));
    KeloMobileServices::Ins()->PushLocalNotification_CoinBombBoxAvailable(D_TIME_BOX_AVAILABLE_COOLTIME);
}
