#pragma once

#include <vector>

#include "platform/Reminders.h"

// Puts a message before the user, outside the game's window.
class Notifier : public Service<Notifier> {
public:
    virtual void Notify(const std::string& /*title*/, const std::string& /*body*/) {}
    virtual void WithdrawAll() {}
};

// Keeps reminders in the preferences, and shows those that fall due while the game runs.
class LocalReminders : public Reminders {
public:
    void StartRuntime() override;
    bool IsRuntimeStarted() const override { return started_; }
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }

    void Schedule(std::chrono::seconds delay, const ReminderContent& content) override;
    void CancelAllPending() override;
    void ClearAllDelivered() override { Notifier::Get().WithdrawAll(); }

private:
    struct Pending {
        double due;  // on the device's clock
        std::string title, body;
    };

    void Load();
    void Save() const;
    void DeliverDue();

    std::vector<Pending> pending_;
    bool started_ = false;
    bool initialized_ = false;
};
