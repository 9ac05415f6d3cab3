#pragma once

#include "platform/Ads.h"
#include "standins/SystemScreen.h"

// An ad network that advertises only this game and its maker's others.
class HouseAds : public AdNetwork {
public:
    // Without it every load fails, and what was loaded is held back.
    bool fills = true;

    std::shared_ptr<Ad> Create(AdFormat format) override;

private:
    class HouseAd;
    class Banner;
    class Interstitial;
    class Video;

    SystemScreen screen_;
    double interstitials_from_ = 0;  // in game time
    size_t next_promotion_ = 0;
};
