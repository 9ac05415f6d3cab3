#pragma once

#include <string>

#include "platform/Scene.h"

// Sends analytics events.
class KeloAnalytics : public Component {
public:
    static KeloAnalytics* Ins();

    void LogEvent(const std::string& NAME);
    void LogEvent(const std::string& NAME, const std::string& PARAMETER, const std::string& VALUE);
    void LogEvent(const std::string& NAME, const std::string& PARAMETER, int VALUE);
    void LogEvent_Login();
};
