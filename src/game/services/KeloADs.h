#pragma once

#include <memory>
#include <string>

#include "platform/Ads.h"
#include "platform/Scene.h"

// The free edition's banner, interstitial and rewarded video. A screen asks for a video by its reward code and never
// pays by itself: the grant comes shortly after the video, and calls back into the screen.
class KeloADs : public Component {
public:
    // Reward codes.
    static constexpr int kNoReward = -1;
    static constexpr int kRewardContinue = 1;
    static constexpr int kRewardCoins = 2;
    static constexpr int kRewardQuestCoins = 22;
    static constexpr int kRewardDiamonds = 3;
    static constexpr int kRewardQuestDiamonds = 33;
    static constexpr int kRewardChampsCoins = 4;
    static constexpr int kRewardQuestChampsCoins = 44;
    static constexpr int kRewardCoinBox = 55;
    static constexpr int kRewardAttendance = 66;
    static constexpr int kRewardDailyBrakko = 71;
    static constexpr int kRewardDailyJabJab = 72;
    static constexpr int kRewardDailyAssault = 73;
    static constexpr int kRewardPlayTimeBox = 91;

    static constexpr int INTERSTITIAL_RESUME_TYPE_SINGLE_START = 1;
    static constexpr int INTERSTITIAL_RESUME_TYPE_SINGLE_RESTART = 2;
    static constexpr int INTERSTITIAL_RESUME_TYPE_PVP_AI_START = 10;

    static KeloADs* Ins();

    // Only the free edition calls it, so in the paid one no ad is ever loaded.
    void Init();

    // Of all callers' codes only the ranking page's have an effect.
    void Show_Rectangle_Banner(int CALLER, bool FORCE_NO_AD);
    void Hide_Rectangle_Banner(int CALLER);

    // Shows one if the pacing allows it, and tells whether it did.
    bool Show_Interstitial(int RESUME_TYPE);
    void Reset_Cooltime_Interstitial();

    // Each is ignored while another is under way.
    void Show_Rewarded_Ads_Continue_Reward();
    void Show_Rewarded_Ads_Coin_Reward(int REWARD_TYPE, int REWARD_COIN);
    void Show_Rewarded_Ads_Diamond_Reward(int REWARD_TYPE, int REWARD_DIAMOND);
    void Show_Rewarded_Ads_ChampsCoin_Reward(int REWARD_TYPE, int REWARD_CHAMPS_COIN);
    void Show_Rewarded_Ads_TimeEventBox_Coin_Reward();
    void Show_Rewarded_Ads_Attendance_Coin_Reward();
    void Show_Rewarded_Ads_PlayTime_Coin_Reward();

    bool isShowRectangleBanner = false;

private:
    static constexpr int AD_PROGRESSBAR_MAX_WAITING = 15;
    static constexpr int AD_LOADING_WAIT_LIMITE_TIME_SEC = 3;

    void Load(Ad& ad, const std::string& unit) const;
    void RequestBanner();
    void RequestInterstitial();
    void HandleOnAdClosed_Interstitial();
    void StartInterstitialIntervals(int force_grace, int normal_grace);

    void InitRewardedVideo();
    void RequestRewardBasedVideo();
    Routine RequestRewardBasedVideoLater();
    void AskForVideo(int code, int value = 0);
    Routine ShowVideoOnceLoaded(int code, int value);
    bool TryToShowVideo(int code, int value);
    void GiveUpOnVideo(int code);
    void EndProcess_RewardedAD();
    void SendAnalyticsData_StartRewardedAD(int REWARD_TYPE);
    Routine GetReward_RewardedAD();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoRewarded(const AdReward& reward);
    void HandleRewardBasedVideoClosed();

    // The network's other events change nothing.
    void HandleOnAdLoaded_Banner() {}
    void HandleOnAdFailedToLoad_Banner(const std::string&) {}
    void HandleOnAdOpened_Banner() {}
    void HandleOnAdClosed_Banner() {}
    void HandleOnAdLeavingApplication_Banner() {}
    void HandleOnAdLoaded_Interstitial() {}
    void HandleOnAdFailedToLoad_Interstitial(const std::string&) {}
    void HandleOnAdOpened_Interstitial() {}
    void HandleOnAdLeavingApplication_Interstitial() {}
    void HandleRewardBasedVideoOpened() {}
    void HandleRewardBasedVideoStarted() {}
    void HandleRewardBasedVideoLeftApplication() {}

    bool TEST_MOD = false;  // asks for the network's sample units

    // Neither exists if the player was ad-free at the start.
    std::shared_ptr<Ad> bannerView, interstitial;
    int iDelayCnt_Interstitial_Show = 0;
    int iInterstitialResumeType = -1;
    double nextShowedTimeSecForce = 0;  // from then on any request shows an interstitial
    double nextShowedTimeSec = 0;       // after that one does once enough have been counted

    std::shared_ptr<Ad> rewardBasedVideo;
    int iRewaredAD_Reward_Type = kNoReward;
    int iREWARDED_AD_REWARD_VALUE = 0;
    bool isRewardedAdAvailable = false;
    bool isRewardedAdDoing = false;
};
