#pragma once

#include <chrono>
#include <string>

#include "platform/Json.h"
#include "platform/Service.h"

struct ReminderContent {
    std::string title;
    std::string body;
    Json user_info;
    std::string category;
};

// Notifications that the device shows after a delay. Those that are pending outlive the run.
class Reminders : public Service<Reminders> {
public:
    // The runtime under the device's services, which comes before all else.
    virtual void StartRuntime() {}
    virtual bool IsRuntimeStarted() const { return false; }

    // Takes effect between frames, or never.
    virtual void Initialize() {}
    virtual bool IsInitialized() const { return false; }

    virtual void Schedule(std::chrono::seconds /*delay*/, const ReminderContent&) {}
    virtual void CancelAllPending() {}
    virtual void ClearAllDelivered() {}
};
