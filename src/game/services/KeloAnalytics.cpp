/*
 * Passes game events on to the platform's analytics, with one shared flag as the gate: OnWake asks
 * whether the service is ready, and the answer opens or closes it for the LogEvent overloads.
 */
#include "game/services/KeloAnalytics.h"

#include "platform/Analytics.h"

KeloAnalytics* KeloAnalytics::Ins() { return Singleton<KeloAnalytics>::FindOrCreate("KeloAnalytics"); }

void KeloAnalytics::OnWake() {
    Analytics::Get().CheckReadiness({this, [this](bool available) { isAnalyticsInitialized = available; }});
}

void KeloAnalytics::LogEvent(const std::string& NAME) {
    if (isAnalyticsInitialized) Analytics::Get().Send(NAME);
}

void KeloAnalytics::LogEvent(const std::string& NAME, const std::string& PARAMETER, const std::string& VALUE) {
    if (isAnalyticsInitialized) Analytics::Get().Send(NAME, AnalyticsParameter{PARAMETER, VALUE});
}

void KeloAnalytics::LogEvent(const std::string& NAME, const std::string& PARAMETER, int VALUE) {
    if (isAnalyticsInitialized) Analytics::Get().Send(NAME, AnalyticsParameter{PARAMETER, VALUE});
}

// Sends without looking at the flag, so a login that comes before the readiness answer still goes
// out.
void KeloAnalytics::LogEvent_Login() { Analytics::Get().Send(Analytics::kLoginEvent); }
