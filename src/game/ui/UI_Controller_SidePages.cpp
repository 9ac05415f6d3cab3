/*
 * Opens and closes the ranking page, pages through its ranks and passes presses on to the event
 * box. The range last requested is kept in RANKING_START_ORDER_BASE and RANKING_END_ORDER_BASE,
 * and the paging methods step from there. ShowRanks is the one place here that changes the range,
 * and it requests the new ranks at the same time.
 */
#include "game/ui/UI_Controller.h"

#include "game/champs/UI_Ranking_Page.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/services/KeloADs.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_Move_To_Target.h"

namespace {

constexpr int kRanksAPage = 7;

}  // namespace

// Works as a switch, so a second call closes the page. Guests are turned away before anything
// changes, and a lesson blocks closing by this way as well as opening.
void UI_Controller::Show_UI_Ranking_Page() {
    if (OS_Support::GPGS_GUEST_LOGIINED) {
        KeloServerAction::ShowGuestRefusal();
        return;
    }
    Obj_Guild_RankingButton->SetActive(false);
    if (RefusedDuringLesson()) return;
    if (isRankingPageShow) {
        CloseRankingPage(5);
        return;
    }
    isRankingPageShow = true;
    UI_STATUSBAR_RANKING_PAGE_Shadow->SetActive(true);
    UI_STATUSBAR_RANKING_PAGE->Move_To_Target(TARGET_POS_CENTER);
    UI_Ranking_Page::Ins()->Init();
    KeloADs::Ins()->Show_Rectangle_Banner(6, false);
    KeloServerAction::Ins()->ranking_get_doing(Play().PLAY_MODE, -1, RANKING_END_ORDER_BASE, 2);
}

// Also dismisses the list, which the closing branch of Show_UI_Ranking_Page does not do.
void UI_Controller::Disable_UI_Ranking_Page() {
    CloseRankingPage(6);
    UI_Ranking_Page::Ins()->DismissRankingList();
}

void UI_Controller::CloseRankingPage(int banner_caller) {
    isRankingPageShow = false;
    UI_STATUSBAR_RANKING_PAGE_Shadow->SetActive(false);
    UI_STATUSBAR_RANKING_PAGE->Move_To_Target(TARGET_POS_TOP_2, UNIT::WHERE::OUT);
    KeloADs::Ins()->Hide_Rectangle_Banner(banner_caller);
}

void UI_Controller::ShowRankingTop() { ShowRanks(1, kRanksAPage); }

void UI_Controller::ShowRankingUpper() {
    // Keeps the first rank from falling below 1. From 15 to 21 the page goes to 8 to 14, while a
    // start of 5 goes to 1 to 7.
    if (RANKING_START_ORDER_BASE <= kRanksAPage) {
        ShowRankingTop();
    } else {
        ShowRanks(RANKING_START_ORDER_BASE - kRanksAPage, RANKING_END_ORDER_BASE - kRanksAPage);
    }
}

void UI_Controller::ShowRankingUnder() {
    ShowRanks(RANKING_START_ORDER_BASE + kRanksAPage, RANKING_END_ORDER_BASE + kRanksAPage);
}

void UI_Controller::ShowRanks(int first, int last) {
    RANKING_START_ORDER_BASE = first;
    RANKING_END_ORDER_BASE = last;
    // Set before the request, so that it already holds when ranking_get_doing runs.
    KeloServerAction::Ins()->fRankingPageRefreshable = true;
    KeloServerAction::Ins()->ranking_get_doing(Play().PLAY_MODE, first, last, 1.3f);
}

void UI_Controller::Show_GuildRankingPage() { StartRoutine(Show_GuildRankingPageDo()); }

Routine UI_Controller::Show_GuildRankingPageDo() {
    Obj_Guild_RankingButton->SetActive(true);
    co_await Seconds(10);
    // Opening the ranking page hides the button sooner, and this then repeats it without effect.
    Obj_Guild_RankingButton->SetActive(false);
}

void UI_Controller::PressTimeEventBoxOpen() {
    if (!RefusedDuringLesson()) UI_TIME_EVENT_BOX->ActionTimeEventBox();
}

// Unlike the box itself, this is not refused during a lesson.
void UI_Controller::ShowAttendancePanel() { UI_TIME_EVENT_BOX->ShowAttendancePanel(); }
