#pragma once

#include <functional>
#include <future>
#include <vector>

#include "standins/LocalReminders.h"

struct _NotifyNotification;

// Desktop notifications. The desktop may be slow to answer, so all is done in turn off the main thread.
class DesktopNotifier : public Notifier {
public:
    ~DesktopNotifier() override;

    void Notify(const std::string& title, const std::string& body) override;
    void WithdrawAll() override;

private:
    void Enqueue(std::function<void()> job);

    std::future<void> last_job_;
    std::vector<_NotifyNotification*> shown_;  // the jobs' own
    bool opened_ = false;                      // the desktop's notifications, by a job
};
