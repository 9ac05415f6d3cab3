#pragma once

#include "platform/Scene.h"

// Banner, interstitial and rewarded ads.
class KeloADs : public Component {
public:
    static KeloADs* Ins();

    void Init();
    void Show_Rectangle_Banner(int CALLER, bool FORCE_NO_AD);
    void Hide_Rectangle_Banner(int CALLER);
    bool Show_Interstitial(int RESUME_TYPE);
    void Show_Rewarded_Ads_Continue_Reward();
    void Show_Rewarded_Ads_Coin_Reward(int REWARD_TYPE, int REWARD_COIN);

    bool isShowRectangleBanner = false;
};
