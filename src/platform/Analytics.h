/*
 * Offers an analytics service whose defaults do nothing: a sent event is dropped and a readiness
 * question stays unanswered until an implementation overrides them.
 */
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/Action.h"
#include "platform/Service.h"

struct AnalyticsParameter {
    std::string name;
    std::variant<int, std::string> value;
};

class Analytics : public Service<Analytics> {
public:
    static constexpr char kLoginEvent[] = "login";

    // The answer comes between frames, or never.
    virtual void CheckReadiness(Callback<void(bool available)>) {}
    virtual void Send(const std::string& /*event*/, const std::optional<AnalyticsParameter>& = {}) {}
};
