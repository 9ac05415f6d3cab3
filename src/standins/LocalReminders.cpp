/*
 * Schedules reminders against the wall clock and shows them while the game runs. StartRuntime
 * loads the stored list and adds a poller that delivers what is due; Schedule, CancelAllPending
 * and delivery each write the whole list back when they change it.
 */
#include "standins/LocalReminders.h"

#include "platform/Engine.h"
#include "platform/Outward.h"
#include "platform/Prefs.h"
#include "platform/Time.h"

namespace {

constexpr char kPendingKey[] = "REMINDERS/PENDING";

}  // namespace

void LocalReminders::StartRuntime() {
    started_ = true;
    // Load has to come before the first Schedule, whose Save would overwrite the stored list. It
    // appends, so a second start would double the entries and the poller.
    Load();
    Engine::AddPoller([this] { DeliverDue(); });
}

void LocalReminders::Initialize() {
    Engine::Post([this] { initialized_ = true; });
}

void LocalReminders::Schedule(std::chrono::seconds delay, const ReminderContent& content) {
    Outward::Log("reminder", "scheduled",
                 {{"after", delay.count()},
                  {"title", content.title},
                  {"body", content.body},
                  {"info", content.user_info},
                  {"category", content.category}});
    // The moment is stored, not the delay, so it still holds after a restart: 60 seconds asked for
    // at 1000 is due at 1060.
    pending_.push_back({Time::WallClock() + static_cast<double>(delay.count()), content.title, content.body});
    Save();
}

void LocalReminders::CancelAllPending() {
    if (pending_.empty()) return;
    Outward::Log("reminder", "cancelled", {{"count", pending_.size()}});
    pending_.clear();
    Save();
}

// What fell due while the game was closed is dropped: the player has come back anyway.
void LocalReminders::Load() {
    // Text that does not parse counts as an empty list.
    const Json stored = Json::Parse(Prefs::GetString(kPendingKey)).value_or(Json());
    for (const Json& entry : stored) {
        const double due = entry["due"].AsDouble();
        if (due > Time::WallClock()) pending_.push_back({due, entry["title"].AsText(), entry["body"].AsText()});
    }
}

void LocalReminders::Save() const {
    Json stored = Json::Array();
    for (const auto& [due, title, body] : pending_) {
        stored.Append(Json::Object({{"due", due}, {"title", title}, {"body", body}}));
    }
    Prefs::SetString(kPendingKey, stored.ToString());
}

void LocalReminders::DeliverDue() {
    // Both passes use the same time; otherwise a reminder falling due between them would be erased
    // without having been shown.
    const auto is_due = [now = Time::WallClock()](const Pending& reminder) { return reminder.due <= now; };
    for (const Pending& reminder : pending_) {
        if (!is_due(reminder)) continue;
        Outward::Log("reminder", "shown", {{"title", reminder.title}, {"body", reminder.body}});
        Notifier::Get().Notify(reminder.title, reminder.body);
    }
    if (std::erase_if(pending_, is_due) > 0) Save();
}
