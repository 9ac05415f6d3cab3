/*
 * Gives the rest of the interface its small shared tools: touch block, progress bars, toasts,
 * banner hiding and time texts. Most calls go straight on to the widget concerned. The touch block
 * and the ranking spinner are timed here instead: a call sets the remaining time, and the matching
 * Step method must be run regularly to count it down. CoverBanner and UncoverBanner work as a pair
 * through a flag that the caller owns.
 */
#include "game/ui/UI_Controller.h"

#include <utility>

#include "game/frame/GControl.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloADs.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_Progressbar.h"
#include "game/ui/UI_SpotLight.h"
#include "game/ui/UI_Toast.h"
#include "platform/Format.h"

// A new call replaces the remaining time, even with a shorter one. The block goes once the time
// falls below zero, so a delay of 0 still lasts until the next step.
void UI_Controller::SetTouchBlock(float DELAY, int /*CALLER*/) {
    isTouchBlock = true;
    fTouchBlockDelay = DELAY;
    TouchBlock->SetActive(true);
}

Routine UI_Controller::SetTouchBlock_Routine(float DELAY) {
    SetTouchBlock(DELAY, 0);
    // Makes this a coroutine although it waits for nothing. It ends without waiting for DELAY, and
    // StepTouchBlock lifts the block later.
    co_return;
}

void UI_Controller::StepTouchBlock() {
    if (!isTouchBlock) return;
    fTouchBlockDelay -= GControl::deltaTime();
    if (fTouchBlockDelay < 0) TouchBlock->SetActive(false);
}

void UI_Controller::SetTouchBlock_Trainer(bool ON) { TouchBlock_Trainer->SetActive(ON); }

void UI_Controller::ShowProgressBar(float DELAY, const std::optional<std::string>& TEXT) {
    // A negative DELAY asks for the default limit, while 0 is passed on as it is.
    uiProgressbar->Show(DELAY < 0 ? UI_Progressbar::kDefaultLimit : DELAY, TEXT);
}

void UI_Controller::ShowProgressBar(const std::string& TEXT) { uiProgressbar->Show(TEXT); }

void UI_Controller::DismissProgressBar() { uiProgressbar->Dismiss(1); }

void UI_Controller::ShowProgressbar_Champs(const std::string& TEXT, Action DELE_ACTION) {
    uiProgressbarChamps->ShowGameVersion();
    uiProgressbarChamps->Show(TEXT, std::move(DELE_ACTION));
}

void UI_Controller::DismissProgressbar_Champs() { uiProgressbarChamps->Dismiss(2); }

void UI_Controller::ShowProgressBar_Server() { uiProgressbarServer->ShowAfterDelay(2); }

void UI_Controller::DismissProgressBar_Server() { uiProgressbarServer->Dismiss(3); }

void UI_Controller::ShowProgressBar_Ranking(float DELAY) {
    bShowProgressBar_Ranking = true;
    // A negative DELAY gives 600. This is a limit, so the spinner goes away even if nobody
    // dismisses it.
    fDelayLimitProgressBar_Ranking = DELAY < 0 ? 600 : DELAY;
    ObjProgressBar_Ranking->SetActive(true);
}

void UI_Controller::DismissProgressBar_Ranking() {
    bShowProgressBar_Ranking = false;
    ObjProgressBar_Ranking->SetActive(false);
}

void UI_Controller::StepRankingSpinner() {
    if (!bShowProgressBar_Ranking) return;
    // Counts the time of the interface, not the deltaTime that the touch block uses.
    fDelayLimitProgressBar_Ranking -= GControl::deltaTime_UI();
    if (fDelayLimitProgressBar_Ranking < 0) DismissProgressBar_Ranking();
}

Routine UI_Controller::ExceptionGuardActiveFalse(Handle<Node> OBJ) {
    co_await Seconds(10);
    // The node may be gone after ten seconds, so the handle is tested again here. It is taken by
    // value because the coroutine outlives the call that started it.
    if (OBJ) OBJ->SetActive(false);
}

void UI_Controller::ShowToast(const std::string& TEXT, bool FORCE_SHOW_THIS_ONE) {
    UI_TOAST->ShowToast(TEXT, FORCE_SHOW_THIS_ONE);
}

void UI_Controller::ShowToast(const std::string& TEXT, float TIME, bool FORCE_SHOW_THIS_ONE) {
    UI_TOAST->ShowToast(TEXT, TIME, FORCE_SHOW_THIS_ONE);
}

void UI_Controller::ShowToast(int POS, const std::string& TEXT, float TIME, bool FORCE_SHOW_THIS_ONE) {
    UI_TOAST->ShowToast(POS, TEXT, TIME, FORCE_SHOW_THIS_ONE);
}

void UI_Controller::ShowSpotLight(float DURATION, float POS_X, float POS_Y, float SCALE) {
    UI_SPOT_LIGHT->showSpotLight(DURATION, POS_X, POS_Y, SCALE);
}

void UI_Controller::ShowLeaderboard_GPGS() { OS_Support::Ins()->ShowLeaderboardUI(); }

void UI_Controller::ShowAchievementUI_GPGS() { OS_Support::Ins()->ShowAchievementUI(); }

// The ad service draws its banner by itself.
void UI_Controller::ShowBanner(int /*TYPE*/) {}

void UI_Controller::DismissBanner(int TYPE) {
    if (TYPE == 4) TEST_BANNER_TYPE_4_FRAME->SetActive(false);
}

// Sets the flag only when a banner was really showing. A panel opened with no banner therefore
// brings none up when it closes.
void UI_Controller::CoverBanner(bool& covered, int caller) {
    if (!KeloADs::Ins()->isShowRectangleBanner) return;
    KeloADs::Ins()->Hide_Rectangle_Banner(caller);
    covered = true;
}

void UI_Controller::UncoverBanner(bool& covered, int caller) {
    // Reads and clears the flag in one step, so closing a panel twice shows the banner once.
    if (std::exchange(covered, false)) KeloADs::Ins()->Show_Rectangle_Banner(caller, false);
}

// No value for negative time and an empty text for 0. Then 45 gives "45" with the unit, 60 gives
// "01:00" and 3725 gives "01:02:05".
std::optional<std::string> UI_Controller::Timer(std::int64_t Sec) {
    constexpr int kMinute = 60, kHour = 3600, kDay = 86400;
    if (Sec < 0) return std::nullopt;
    if (Sec == 0) return "";
    if (Sec < kMinute) return std::to_string(Sec) + Texts().SECONDS;
    // Only more than a full day is shown in days, rounded down and wrapped in color marks, so
    // 200000 gives 2. Exactly 86400 goes on to the clock form as "24:00:00".
    if (Sec > kDay) return "[55ff55]" + std::to_string(Sec / kDay) + Texts().DAY + "[ffffff]";
    const std::string hours = Sec >= kHour ? Padded(Sec / kHour, 2) + ":" : "";
    return hours + Padded(Sec % kHour / kMinute, 2) + ":" + Padded(Sec % kMinute, 2);
}

// Drops the fraction first, so both versions follow the same rules.
std::optional<std::string> UI_Controller::Timer(double Sec) { return Timer(TruncateToLong(Sec)); }
