#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Service.h"

// The banner is a medium rectangle in the top right corner; the other two fill the screen.
enum class AdFormat { kBanner, kInterstitial, kRewardedVideo };

struct AdReward {
    std::string type;
    double amount = 0;
};

// All come between frames. A handler may destroy its ad.
struct AdEvents {
    Action loaded;
    Callback<void(const std::string& message)> failed_to_load;
    Action opened;
    Action started;
    Callback<void(const AdReward&)> rewarded;
    Action closed;
    Action left_application;
};

// One place for an ad. A full-screen ad is used up by showing it; a banner is in view unless it is hidden.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void Load(const std::string& /*unit_id*/, const std::vector<std::string>& /*test_devices*/) {}
    virtual bool IsLoaded() const { return false; }
    virtual void Show() {}
    virtual void Hide() {}

    AdEvents events;
};

// Ids are the configuration's `ads` values.
class AdNetwork : public Service<AdNetwork> {
public:
    virtual void Start(const std::string& /*application_id*/) {}
    virtual std::shared_ptr<Ad> Create(AdFormat) { return std::make_shared<Ad>(); }
};
