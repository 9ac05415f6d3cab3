/*
 * Schedules local reminders that call the player back and opens the share sheet with store links
 * or a picture. OnStart runs Init, which polls until the reminder service is up and then has
 * ResetNormalNotifications replace the old reminders with a new series. The two public Push
 * methods add single reminders on top, if the player's setting allows them. The reminders built
 * here share one content builder, and the store links come from one config lookup.
 */
#include "game/services/KeloMobileServices.h"

#include "game/frame/KeloConfig.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/Shorthand.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "platform/Reminders.h"
#include "platform/Sharing.h"

namespace {

using namespace std::chrono_literals;

// An attempt waits one second, or two when it also asks for initialization, so Init gives up after
// 30 to 60 seconds.
constexpr int kMostAttempts = 30;
constexpr float kShareDelay = 0.1f;
constexpr int kFriendOnAndroid = 1;

// About 1, 2, 3, 7, 14, 21, 28 and 35 days.
constexpr std::chrono::seconds kComeBackDelays[] = {
    23h + 59min + 1s,   47h + 59min + 1s,   71h + 59min + 30s,  167h + 59min + 30s,
    336h + 59min + 30s, 504h + 59min + 30s, 672h + 59min + 30s, 840h + 59min + 30s,
};

// The number in `user_info` tells the kinds apart: 1 for the time event box, 2 for attendance.
ReminderContent Reminder(const std::string& body, int kind) {
    return {.title = Texts().APP_NAME,
            .body = body,
            .user_info = Json::Object({{"string", "OK"}, {"number", kind}, {"bool", true}}),
            .category = "notification.category.brakko"};
}

// The setting is read when the reminder is scheduled, not when it falls due. Fractions of a second
// are lost: 90.7 becomes 90 seconds.
void RemindIfWanted(double after_seconds, const ReminderContent& content) {
    if (!KeloConfig::SETTING_NOTIFICATION_ON()) return;
    Reminders::Get().Schedule(std::chrono::seconds(TruncateToLong(static_cast<float>(after_seconds))), content);
}

// Joins the kind and the edition into a config key: "android_store" gives
// "links.android_store_paid" or "links.android_store_free". A new kind therefore needs both
// entries.
std::string LinkOfThisEdition(const std::string& kind) {
    return Config::Text("links." + kind + (OS_Support::IsPaidEdition() ? "_paid" : "_free"));
}

}  // namespace

void KeloMobileServices::OnWake() {
    Register(this);
    if (!Reminders::Get().IsRuntimeStarted()) Reminders::Get().StartRuntime();
}

void KeloMobileServices::OnStart() { StartRoutine(Init()); }

// A pass that finds the service down only asks for initialization, and a later pass sees the
// result. The counter is a member that is not set back, so starting the routine again grants no
// new attempts.
Routine KeloMobileServices::Init() {
    while (!isInitialized_Notification && iLoopMax < kMostAttempts) {
        ++iLoopMax;
        co_await Seconds(1);
        // Waiting for the sign-in uses up attempts too, as the count has already gone up.
        if (!OS_Support::GAME_SERVICE_LOGINED || OS_Support::GPGS_ID.empty()) continue;

        isInitialized_Notification = Reminders::Get().IsInitialized();
        if (isInitialized_Notification) {
            ResetNormalNotifications();
        } else if (KeloAnalytics::Ins()->isAnalyticsInitialized) {
            co_await Seconds(1);
            Reminders::Get().Initialize();
        }
    }
}

// The exchange sets the flag and returns its old value, so a second call leaves before it clears
// anything. Clearing comes ahead of the two routines; the other way round it could wipe out the
// reminders they add.
void KeloMobileServices::ResetNormalNotifications() {
    if (std::exchange(isNormalNotificationsPushed, true)) return;
    Reminders::Get().ClearAllDelivered();
    Reminders::Get().CancelAllPending();
    StartRoutine(PushLocalNotification_NormalDay());
    StartRoutine(Ui().UI_TIME_EVENT_BOX->CheckBoxAvailable(2, UI_EventTimeBox::kScheduleReminders, false, 0));
}

// The setting is read after the wait, so a change made within that second still counts. The delays
// run from this moment, so a player who returns after three days, once the old series is
// cancelled, has the next reminder a day away again.
Routine KeloMobileServices::PushLocalNotification_NormalDay() {
    co_await Seconds(1);
    if (!KeloConfig::SETTING_NOTIFICATION_ON()) co_return;
    for (const auto delay : kComeBackDelays) Reminders::Get().Schedule(delay, PrepareNotificationContent_JustPlay());
}

void KeloMobileServices::PushLocalNotification_CoinBombBoxAvailable(double AFTER_SEC) {
    RemindIfWanted(AFTER_SEC, PrepareNotificationContent_TimeEventBox());
}

void KeloMobileServices::PushLocalNotification_AttendanceAvailable(double AFTER_SEC) {
    RemindIfWanted(AFTER_SEC, PrepareNotificationContent_DailyAccess());
}

void KeloMobileServices::InitLocalNotification() {
    Reminders::Get().Schedule(10s, PrepareNotificationContent_TimeEventBox());
    Reminders::Get().Schedule(20s, PrepareNotificationContent_DailyAccess());
    Reminders::Get().Schedule(30s, PrepareNotificationContent_JustPlay());
}

void KeloMobileServices::Test_StartLocalNotification() {
    for (const auto delay : {3s, 10s, 15s}) Reminders::Get().Schedule(delay, PrepareNotificationContent_JustPlay());
}

ReminderContent KeloMobileServices::PrepareNotificationContent_TimeEventBox() {
    return Reminder(Texts().TIME_EVENT_BOX_MANUAL_OPEN_IT, 1);
}

ReminderContent KeloMobileServices::PrepareNotificationContent_DailyAccess() {
    return Reminder(Texts().ATTENDANCE_AVAILABLE, 2);
}

// Borrows the attendance content, so a change to that text or its number also changes the
// come-back series.
ReminderContent KeloMobileServices::PrepareNotificationContent_JustPlay() {
    return PrepareNotificationContent_DailyAccess();
}

// Only names the picture's path: the file has to be in the data folder by the time the delay ends.
// The message takes its link from "android_store_app", a different key from the one behind
// GetStoreURL.
Routine KeloMobileServices::SharingGame_Image() {
    co_await Seconds(kShareDelay);
    const std::string message = Texts().APP_NAME + " - " + LinkOfThisEdition("android_store_app");
    ShareSheet::Get().ShareImage(Application::DataFolder() / ShareSheet::kPictureFile, message);
}

Routine KeloMobileServices::SharingGame_URL() {
    co_await Seconds(kShareDelay);
    ShareSheet::Get().ShareUrl(GetStoreURL());
}

// The friend's phone picks the store, but this player's own edition picks between the paid and the
// free page. The nickname goes on a second line.
void KeloMobileServices::SharingText_FriendRecommendation(int OS_TYPE) {
    const std::string link = OS_TYPE == kFriendOnAndroid ? GetStoreURL_Android() : GetStoreURL_iOS();
    ShareSheet::Get().ShareText(link + "\n" + Texts().NICKNAME + " : " + OS_Support::GPGS_NICKNAME);
}

std::string KeloMobileServices::GetStoreURL() { return GetStoreURL_Android(); }
std::string KeloMobileServices::GetStoreURL_Android() { return LinkOfThisEdition("android_store"); }
std::string KeloMobileServices::GetStoreURL_iOS() { return LinkOfThisEdition("ios_store"); }
