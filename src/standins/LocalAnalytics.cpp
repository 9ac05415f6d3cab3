/*
 * Answers that analytics is available and writes each event both to the outward log and, through
 * Append, as a line of JSON in a file of limited size.
 */
#include "standins/LocalAnalytics.h"

#include <fstream>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Outward.h"
#include "platform/Time.h"

void LocalAnalytics::CheckReadiness(Callback<void(bool available)> on_answer) {
    Engine::Post([on_answer] { on_answer(true); });
}

void LocalAnalytics::Send(const std::string& event, const std::optional<AnalyticsParameter>& parameter) {
    Json record = Json::Object({{"time", TruncateToLong(Time::WallClock())}, {"event", event}});
    if (parameter) {
        const Json value = std::visit([](const auto& held) { return Json(held); }, parameter->value);
        record.Add(parameter->name, value);
        Outward::Log("analytics", event, {{"parameter", parameter->name}, {"value", value}});
    } else {
        Outward::Log("analytics", event);
    }
    Append(record.ToString() + '\n');
}

// A full file takes the place of the one before it, so there are never more than two.
void LocalAnalytics::Append(const std::string& line) const {
    // A missing file sets the error too, which skips the renaming and lets the stream below create
    // it.
    std::error_code failed;
    const uintmax_t size = std::filesystem::file_size(file_, failed);
    // The new line counts as well: 262,100 bytes and a line of 100 exceed the limit of 262,144, so
    // the file is set aside first.
    if (!failed && size + line.size() > kFileLimit) {
        std::filesystem::rename(file_, file_.string() + ".old", failed);
        // If the full file cannot be moved, the line is dropped rather than letting the file grow
        // past its limit.
        if (failed) return;
    }
    std::ofstream(file_, std::ios::app) << line;
}
