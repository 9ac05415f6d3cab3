#include "game/services/KeloAnalytics.h"

KeloAnalytics* KeloAnalytics::Ins() { return Singleton<KeloAnalytics>::FindOrCreate("KeloAnalytics"); }

void KeloAnalytics::LogEvent(const std::string&) {
    // UNBUILT
}

void KeloAnalytics::LogEvent(const std::string&, const std::string&, const std::string&) {
    // UNBUILT
}

void KeloAnalytics::LogEvent(const std::string&, const std::string&, int) {
    // UNBUILT
}

void KeloAnalytics::LogEvent_Login() {
    // UNBUILT
}
