#pragma once

#include <string>

#include "platform/Scene.h"

// Reports what players do. Until the service is ready events are dropped, all but the login.
class KeloAnalytics : public Component {
public:
    static KeloAnalytics* Ins();

    void LogEvent(const std::string& NAME);
    void LogEvent(const std::string& NAME, const std::string& PARAMETER, const std::string& VALUE);
    void LogEvent(const std::string& NAME, const std::string& PARAMETER, int VALUE);
    void LogEvent_Login();

    bool isAnalyticsInitialized = false;

protected:
    void OnWake() override;
};
