// A match costs one champs coin. Coins come back by the wall clock, but are only added while the menu is open.

#include "game/champs/UI_MenuChamps.h"
#include "game/champs/UI_PopUp_ChampsCoin.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

namespace {

constexpr float kSecondsBetweenChecks = 0.5f;
constexpr int kPassionCoinsAtStart = 2;

// A balance above the limit counts as full too, so refilling stops there and does not cut the
// surplus.
bool IsFull() { return Profile().CHAMPS_COIN() >= KeloConfig::CHAMPS_COIN_LIMIT; }

}  // namespace

// Either condition is enough to make matches free: the paid edition, or a profile value of exactly
// 1.
bool UI_MenuChamps::CountsCoins() { return !OS_Support::IsPaidEdition() && Profile().INFINITY_CHAMPS_COIN() != 1; }

// Where coins are not counted, even a balance of zero lets the player in.
bool UI_MenuChamps::MayEnterMatch() {
    if (!CountsCoins() || Profile().CHAMPS_COIN() > 0) return true;
    Ui().ShowToast(Texts().CHAMPS_NEED_ACTION_COIN, false);
    return false;
}

void UI_MenuChamps::ShowPopUp_ChampsCoin() {
    if (CountsCoins()) uiPopUpChampsCoin->Show();
}

void UI_MenuChamps::Refresh_ChampsCoinInfo() {
    if (!CountsCoins()) {
        bInfinityChampsCoin = true;
        Label_Champs_ActionCoin->SetText(Texts().CHAMPS_COIN_UNLIMITED);
        Obj_Champs_ActionCoint_Cooltime->SetActive(false);
        return;
    }
    dBeforeActoinCoinGetTime = static_cast<double>(Profile().CHAMPS_COIN_COOLTIME());
    // The shown count starts at -1, so the first refresh writes the label even for a balance of 0.
    // Later refreshes write it only after a change.
    if (iChampsCoinCnt != Profile().CHAMPS_COIN()) ShowCoinCount(" / ");
    ShowRefillTime();
    Label_Champs_ActionCoin_Cooltime->SetActive(!IsFull());
}

void UI_MenuChamps::SpendChampsActionCoin(int COUNT) {
    if (CountsCoins()) {
        const bool was_full = IsFull();
        Profile().SetCHAMPS_COIN(Profile().CHAMPS_COIN() - COUNT);
        ShowCoinCount(" / ");
        // The clock starts only when the balance drops from full. With a limit of 5, going from 5
        // to 4 begins a new wait, while going from 4 to 3 leaves the running one alone; restarting
        // it would throw away the time already waited.
        if (was_full && !IsFull()) {
            SetRefillClock(GControl::GetTimeNowSec() + KeloConfig::CHAMPS_COIN_COOLTIME);
            ShowRefillTime();
            Label_Champs_ActionCoin_Cooltime->SetActive(true);
        }
    }
    // Outside the test above, so a match that costs no champs coin gets these as well.
    Play().playerController_1->Generate_PassionCoin(true, kPassionCoinsAtStart);
}

// Every coin moves the due time on by one wait, so time spent away counts in full.
void UI_MenuChamps::StepRefill() {
    // Relies on Refresh_ChampsCoinInfo having run: before that the due time is -1, and the loop
    // below would take coins as overdue until the balance is full.
    if (bInfinityChampsCoin || iChampsCoinCnt >= KeloConfig::CHAMPS_COIN_LIMIT) return;
    fActionCoinCooltimeCheckDelay += GControl::deltaTime_UI();
    if (fActionCoinCooltimeCheckDelay < kSecondsBetweenChecks) return;
    // Subtracting keeps the overshoot: a check at 0.52 seconds leaves 0.02 for the next one.
    fActionCoinCooltimeCheckDelay -= kSecondsBetweenChecks;

    // One pass per coin due. With a wait of 60, a due time of 100 and the clock at 230, coins are
    // added for 100, 160 and 220, and the next is due at 280. A full balance ends the loop early,
    // and the due time then stays in the past until spending restarts it.
    while (dBeforeActoinCoinGetTime <= GControl::GetTimeNowSec() && !IsFull()) {
        Profile().SetCHAMPS_COIN(Profile().CHAMPS_COIN() + 1);
        ShowCoinCount("/");
        SetRefillClock(dBeforeActoinCoinGetTime + KeloConfig::CHAMPS_COIN_COOLTIME);
    }
    ShowRefillTime();
}

void UI_MenuChamps::ShowCoinCount(const char* separator) {
    iChampsCoinCnt = Profile().CHAMPS_COIN();
    Label_Champs_ActionCoin->SetText(std::to_string(iChampsCoinCnt) + separator +
                                     std::to_string(KeloConfig::CHAMPS_COIN_LIMIT));
}

void UI_MenuChamps::SetRefillClock(double due) {
    dBeforeActoinCoinGetTime = due;
    // The profile keeps whole seconds, so a reloaded due time can be earlier by less than a
    // second.
    Profile().SetCHAMPS_COIN_COOLTIME(TruncateToLong(due));
}

void UI_MenuChamps::ShowRefillTime() {
    dActoinCoinCooltime = dBeforeActoinCoinGetTime - GControl::GetTimeNowSec();
    // A full balance has no next coin and shows a dash. If Timer gives no text, the label is left
    // empty.
    Label_Champs_ActionCoin_Cooltime->SetText(IsFull() ? "-" : UI_Controller::Timer(dActoinCoinCooltime).value_or(""));
}
