#include "standins/DesktopNotifier.h"

#include <libnotify/notify.h>

DesktopNotifier::~DesktopNotifier() {
    if (last_job_.valid()) last_job_.wait();
    for (NotifyNotification* notification : shown_) g_object_unref(notification);
    if (notify_is_initted()) notify_uninit();
}

void DesktopNotifier::Notify(const std::string& title, const std::string& body) {
    Enqueue([this, title, body] {
        if (!notify_is_initted() && !notify_init("Brakko")) return;
        shown_.push_back(notify_notification_new(title.c_str(), body.c_str(), nullptr));
        notify_notification_show(shown_.back(), nullptr);
    });
}

void DesktopNotifier::WithdrawAll() {
    Enqueue([this] {
        for (NotifyNotification* notification : std::exchange(shown_, {})) {
            notify_notification_close(notification, nullptr);
            g_object_unref(notification);
        }
    });
}

void DesktopNotifier::Enqueue(std::function<void()> job) {
    last_job_ = std::async(std::launch::async, [before = std::move(last_job_), job = std::move(job)]() mutable {
        if (before.valid()) before.get();
        job();
    });
}
