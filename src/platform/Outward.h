#pragma once

#include <string_view>

#include "platform/Json.h"
#include "platform/Service.h"

// The one log of what leaves the game. Nothing is kept unless a listener is installed, as the driver does.
class Outward : public Service<Outward> {
public:
    // Kinds: analytics sound music vibration reminder open share achievement ad purchase http.
    static void Log(std::string_view kind, std::string_view name, Json::Members details = {}) {
        if (!installed_) return;
        Json event = Json::Object({{"kind", kind}, {"name", name}});
        for (const auto& [key, value] : details) event.Add(key, value);
        installed_->OnEvent(std::move(event));
    }

protected:
    virtual void OnEvent(Json) {}
};
