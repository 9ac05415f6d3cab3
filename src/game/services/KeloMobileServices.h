#pragma once

#include "platform/Scene.h"

// Reminders, sharing and store links.
class KeloMobileServices : public Component {
public:
    static KeloMobileServices* Ins();

    void Test_StartLocalNotification();
};
