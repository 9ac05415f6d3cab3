/*
 * Shows and withdraws desktop notifications through libnotify, which is opened at run time so that
 * the game also runs without it. Notify and WithdrawAll only queue a job; Enqueue chains each job
 * behind the one before, so they run one at a time and in order. That is why shown_ and opened_,
 * which the jobs alone touch until the destructor has waited for them, need no lock.
 */
#include "standins/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <optional>

#include "platform/SharedLibrary.h"

namespace {

// libnotify, opened at the first notification.
struct Notify {
    // The types come from the header, but the functions are looked up by name, so nothing links
    // against the library.
    decltype(&notify_init) init;
    decltype(&notify_is_initted) is_initted;
    decltype(&notify_uninit) uninit;
    decltype(&notify_notification_new) notification_new;
    decltype(&notify_notification_show) notification_show;
    decltype(&notify_notification_close) notification_close;
};

// Null without libnotify, and then nothing is shown.
const Notify* OpenNotify() {
    static const std::optional<Notify> notify = []() -> std::optional<Notify> {
        // Static, so that the library stays loaded for as long as the pointers found in it may be
        // called.
        static const SharedLibrary library("libnotify.so.4");
        Notify calls;
        const bool found = library.Find(calls.init, "notify_init") &&
                           library.Find(calls.is_initted, "notify_is_initted") &&
                           library.Find(calls.uninit, "notify_uninit") &&
                           library.Find(calls.notification_new, "notify_notification_new") &&
                           library.Find(calls.notification_show, "notify_notification_show") &&
                           library.Find(calls.notification_close, "notify_notification_close");
        // All or nothing: if a single function is missing, none is used.
        return found ? std::optional(calls) : std::nullopt;
    }();
    return notify ? &*notify : nullptr;
}

}  // namespace

DesktopNotifier::~DesktopNotifier() {
    // The last job has waited for all before it, so this waits for the whole chain. wait() does
    // not rethrow what a job threw, as get() would.
    if (last_job_.valid()) last_job_.wait();
    for (NotifyNotification* notification : shown_) g_object_unref(notification);
    if (opened_ && OpenNotify()->is_initted()) OpenNotify()->uninit();
}

void DesktopNotifier::Notify(const std::string& title, const std::string& body) {
    // The texts are copied, since the job may run after the caller's strings are gone.
    Enqueue([this, title, body] {
        const auto* notify = OpenNotify();
        if (!notify || (!notify->is_initted() && !notify->init("Brakko"))) return;
        opened_ = true;
        shown_.push_back(notify->notification_new(title.c_str(), body.c_str(), nullptr));
        notify->notification_show(shown_.back(), nullptr);
    });
}

void DesktopNotifier::WithdrawAll() {
    Enqueue([this] {
        // The list is emptied as it is taken, so the destructor does not release these a second
        // time.
        for (NotifyNotification* notification : std::exchange(shown_, {})) {
            OpenNotify()->notification_close(notification, nullptr);
            g_object_unref(notification);
        }
    });
}

void DesktopNotifier::Enqueue(std::function<void()> job) {
    // The earlier future is moved into the new job rather than overwritten: one from std::async
    // waits in its destructor, which would hold up the caller.
    last_job_ = std::async(std::launch::async, [before = std::move(last_job_), job = std::move(job)]() mutable {
        if (before.valid()) before.get();
        job();
    });
}
