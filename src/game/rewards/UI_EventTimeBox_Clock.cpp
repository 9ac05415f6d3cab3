/*
 * Decides when the coin box and the attendance are due and hands a confirmed claim on to payment.
 * A real check asks the server for the time, saves how far the device clock is off, judges both
 * waits and ends in Grant. An estimate applies the saved offset to the device clock, judges the
 * same way and just updates what is shown. Between checks, OnFrame counts down whichever wait is
 * still running. JudgeAt must precede Grant, which relies on the flags it sets.
 */
#include "game/rewards/UI_EventTimeBox.h"

#include "game/frame/GControl.h"
#include "game/online/KeloServerAction.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/UI_Attendance.h"
#include "game/rewards/UI_Recommendation.h"
#include "game/services/KeloADs.h"
#include "game/services/KeloMobileServices.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"

namespace {

// Serves both as the progress bar's limit and as the number of one-second polls.
constexpr int kServerPatience = 10;  // seconds
constexpr double kAbsurdOffset = 53692534578.8072;
constexpr double kTooSoonForReminder = 10;

// A date that does not parse counts as the Unix epoch, so a wait measured from it is long over.
double SecondsOf(const std::string& date) {
    return DateTime::Parse(date)
        .value_or(UI_EventTimeBox::ORIGIN_DATETIME)
        .SecondsSince(UI_EventTimeBox::ORIGIN_DATETIME);
}

Routine WaitForProfile() {
    while (!DB_PlayerGameData::InitFinished) co_await Seconds(0.2f);
    co_await Seconds(0.1f);
    // JudgeAt works from these two dates, so they are fetched before the check goes on.
    Profile().ForceGet_TimeEventBoxOpenDatetime();
    Profile().ForceGet_AttendanceDatetime();
}

}  // namespace

void UI_EventTimeBox::OnStart() { uiRecommendation->Init(); }

void UI_EventTimeBox::OnFrame() {
    // Each countdown runs only while its reward is not due, and stops itself by setting the flag.
    if (!isAttendanceAvailable) CountDownAttendance();
    if (!isBoxAvailable) CountDownBox();
}

// Checks can overlap. None waits between reading the claim times and paying, so the later one finds nothing due.
Routine UI_EventTimeBox::CheckBoxAvailable(int CALLER, int TYPE, bool IS_REAL_GET_REWARD, int REWARD_COIN) {
    if (CALLER == kCallerTitle) co_await WaitForProfile();
    Ui().ShowProgressBar(kServerPatience);

    if (IS_REAL_GET_REWARD) {
        KeloServerAction::Ins()->server_time_check_doing();
        for (int poll = 0; poll < kServerPatience; ++poll) {
            // The wait comes before the test, so even a quick answer takes a second; after ten
            // polls the check goes on without one.
            co_await Seconds(1);
            if (KeloServerAction::TIME_SERVER_STATUS != KeloServerAction::kTimePending) break;
        }
        if (KeloServerAction::TIME_SERVER_STATUS == KeloServerAction::kTimeFailed) {
            ReportClockError('A', TYPE);
            Ui().SetTouchBlock(1, CALLER);
            Ui().DismissProgressBar();
            co_return;
        }
        const bool isServerTimeSuccess = KeloServerAction::TIME_SERVER_STATUS == KeloServerAction::kTimeReceived;
        if (!isServerTimeSuccess) {
            // No answer in time counts as nothing due, so Grant pays nothing. The countdowns later
            // set the two availability flags again from the last known waits.
            isBoxAvailable = isAttendanceAvailable = isCoinAddingProcessing = false;
        } else if (KeloServerAction::GetInternetServerTimeSec() < 0) {
            co_return ReportClockError('B', TYPE);
        } else {
            MeasureAgainstServer();
        }
    } else {
        // The restarted check takes over completely, so this one must not go on to judge or show
        // anything.
        if (RestartedAsRealCheck(TYPE)) co_return;
        EstimateFromDevice();
    }

    if (TYPE == kScheduleReminders) ScheduleReminders();
    if (!IS_REAL_GET_REWARD) ShowWhatIsDue();
    Ui().SetTouchBlock(1.5f, CALLER);
    Ui().DismissProgressBar();
    // Comes last, after the progress bar is gone, because it may open an ad or a popup.
    if (IS_REAL_GET_REWARD) Grant(TYPE, REWARD_COIN);
}

void UI_EventTimeBox::MeasureAgainstServer() {
    const double server_now = KeloServerAction::GetInternetServerTimeSec();
    // The offset is device minus server. A device at 1000 and a server at 940 save 60, and a
    // device reading of 1100 is later taken as 1040.
    dDiffTimeClientAndServer = GControl::GetTimeNowSec() - server_now;
    Profile().SetDIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME(dDiffTimeClientAndServer);
    JudgeAt(server_now);
}

bool UI_EventTimeBox::RestartedAsRealCheck(int type) {
    // Loaded whether or not the check restarts, because EstimateFromDevice needs it next.
    dDiffTimeClientAndServer = Profile().DIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME();
    const bool restarts = (type == kStartUp || type == kOpenAttendance) && dDiffTimeClientAndServer > kAbsurdOffset;
    // Grant does nothing for these two types, so the 0 asks for no ad; the new check just corrects
    // the offset and the waits.
    if (restarts) StartRoutine(CheckBoxAvailable(3, type, true, 0));
    return restarts;
}

void UI_EventTimeBox::EstimateFromDevice() { JudgeAt(GControl::GetTimeNowSec() - dDiffTimeClientAndServer); }

// Works out both waits from the saved claim times; 0 or less means due. A box opened at second
// 1000 has 6800 seconds left at 5000 and is due at 11800. The attendance works the same way with
// 82800 seconds, which is 23 hours.
void UI_EventTimeBox::JudgeAt(double server_now) {
    dNexeAvailableTime =
        SecondsOf(Profile().TIME_EVENT_BOX_OPEN_DATETIME()) + D_TIME_BOX_AVAILABLE_COOLTIME - server_now;
    dNexeAvailableTimeDaily = SecondsOf(Profile().ATTENDANCE_DATETIME()) + D_ATTENDANCE_AVAILABLE_COOLTIME - server_now;
    // The static copy is what the countdown lowers and what the refusal popup shows.
    dRestTime_AttendanceAvailable = dNexeAvailableTimeDaily;
    isBoxAvailable = dNexeAvailableTime <= 0;
    isAttendanceAvailable = dNexeAvailableTimeDaily <= 0;
    if (isBoxAvailable) StartBoxAvailableEffect();
}

void UI_EventTimeBox::ReportClockError(char code, int type) {
    UI_PopUp::MakePopUp_ERROR(Texts().SERVER,
                              Texts().TIME_EVENT_BOX_INTERNET_CONNECTION_PROBLEM + "\n ERROR : " + code);
    // No burst will follow to clear the flag, and while it stays up further box claims are
    // refused.
    if (type == kClaimBox) isCoinAddingProcessing = false;
}

void UI_EventTimeBox::ScheduleReminders() const {
    KeloMobileServices& reminders = *KeloMobileServices::Ins();
    // A box due within 10 seconds gets no reminder, whereas the attendance gets one for any wait
    // above 0.
    if (dNexeAvailableTime > kTooSoonForReminder) {
        reminders.PushLocalNotification_CoinBombBoxAvailable(dNexeAvailableTime);
    }
    if (dNexeAvailableTimeDaily > 0) reminders.PushLocalNotification_AttendanceAvailable(dNexeAvailableTimeDaily);
}

void UI_EventTimeBox::ShowWhatIsDue() {
    // A box that is due needs nothing here, since JudgeAt has already started its effect.
    if (!isBoxAvailable) ShowBoxCounting();
    // The panel opens unasked only for a player who has at least one counted run and is no longer
    // a newbie.
    if (isAttendanceAvailable && Profile().GAME_RUN_COUNT() >= 1 && !Profile().IsNewbie()) {
        uiAttendance->Show(1, this);
    }
}

void UI_EventTimeBox::Grant(int type, int reward) {
    // Box coins and attendance multipliers both start at 1, which leaves lower values free to mean
    // that an ad comes first.
    const bool after_ad = reward < 1;
    if (type == kClaimBox) {
        if (!isBoxAvailable) {
            // The claim ends without a payment, so the flag has to be cleared here.
            isCoinAddingProcessing = false;
        } else if (after_ad) {
            KeloADs::Ins()->Show_Rewarded_Ads_TimeEventBox_Coin_Reward();
        } else {
            ReceivingTimeEventBox_Processing(reward);
        }
    } else if (type == kClaimAttendance) {
        if (!isAttendanceAvailable) {
            UI_PopUp::MakePopUp_OK(Texts().ATTENDANCE_TITLE,
                                   Texts().ATTENDANCE_NEXT_REWARD_IN + "\n" + WaitText(dRestTime_AttendanceAvailable));
            uiAttendance->DismissPanel();
        } else if (after_ad) {
            KeloADs::Ins()->Show_Rewarded_Ads_Attendance_Coin_Reward();
        } else {
            StartGettingAttendanceReward(reward);
        }
    }
}

void UI_EventTimeBox::StartBoxAvailableEffect() {
    ShowBoxGlow(true);
    SA_TimeEventBoxInMain->Play();
}

void UI_EventTimeBox::ShowBoxCounting() {
    ShowBoxGlow(false);
    RestCoinBox(*Sprite_TimeEventBoxInMain, *SA_TimeEventBoxInMain);
}

// Lights and countdown labels exclude each other, on the main and the playing screen alike.
void UI_EventTimeBox::ShowBoxGlow(bool due) {
    Obj_TimeEvent_Available_Lighting_Main->SetActive(due);
    Obj_TimeEvent_Available_Lighting_Playing->SetActive(due);
    Label_TimeEvent_Sec_Main->SetActive(!due);
    Label_TimeEvent_Sec_Playing->SetActive(!due);
}

void UI_EventTimeBox::CountDownAttendance() {
    fDelaySec_Attendance += GControl::deltaTime_UI();
    if (fDelaySec_Attendance <= 1) return;
    // Subtracts the time that really passed, not a fixed second, so slow frames do not stretch the
    // wait.
    dRestTime_AttendanceAvailable -= TakeElapsed(fDelaySec_Attendance);
    isAttendanceAvailable = dRestTime_AttendanceAvailable <= 0;
    ShowAttendanceWait(*uiAttendance->Label_NextRewardIn, *uiAttendance->Label_RestTime);
}

// Time spent where the box is out of sight is caught up on return.
void UI_EventTimeBox::CountDownBox() {
    fDelayChangeSec += GControl::deltaTime_UI();
    const UI_Controller& ui = Ui();
    const bool on_menu = ui.iTab_Play == UI_Controller::TAB_PLAY_MAIN;
    const bool on_result = ui.iTab_Play == UI_Controller::TAB_PLAY_PLAYING_DIE;
    // Time is gathered before this test, so leaving early loses none of it.
    if (ui.iMenu_Current != UI_Controller::MENU_PLAY || !(on_menu || on_result) || fDelayChangeSec < 1) return;

    dNexeAvailableTime -= TakeElapsed(fDelayChangeSec);
    (on_menu ? Label_TimeEvent_Sec_Main : Label_TimeEvent_Sec_Playing)->SetText(WaitText(dNexeAvailableTime));
    isBoxAvailable = dNexeAvailableTime <= 0;
    if (isBoxAvailable) StartBoxAvailableEffect();
}
