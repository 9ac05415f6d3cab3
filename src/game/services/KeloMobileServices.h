#pragma once

#include <string>

#include "platform/Scene.h"

struct ReminderContent;

// Reminders to come back, sharing and the links to the game's store pages.
class KeloMobileServices : public Component, public Singleton<KeloMobileServices> {
public:
    // Once a run: replaces every reminder, those of earlier runs too.
    void ResetNormalNotifications();

    // Neither cancels an earlier one.
    void PushLocalNotification_CoinBombBoxAvailable(double AFTER_SEC);
    void PushLocalNotification_AttendanceAvailable(double AFTER_SEC);

    // For trying reminders out: three within half a minute, whatever the setting.
    void InitLocalNotification();
    void Test_StartLocalNotification();

    // The caller starts these on itself.
    Routine SharingGame_Image();
    Routine SharingGame_URL();
    // The friend's phone: 1 is Android, any other value iOS.
    void SharingText_FriendRecommendation(int OS_TYPE);

    static std::string GetStoreURL();
    static std::string GetStoreURL_Android();
    static std::string GetStoreURL_iOS();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    Routine Init();
    Routine PushLocalNotification_NormalDay();

    static ReminderContent PrepareNotificationContent_TimeEventBox();
    static ReminderContent PrepareNotificationContent_DailyAccess();
    static ReminderContent PrepareNotificationContent_JustPlay();

    int iLoopMax = 0;  // attempts made to reach the reminder service
    bool isInitialized_Notification = false;
    bool isNormalNotificationsPushed = false;
};
