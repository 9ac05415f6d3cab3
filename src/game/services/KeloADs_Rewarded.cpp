/*
 * Takes a rewarded video from request to closing. Every Show_Rewarded_Ads method goes through
 * AskForVideo(), which admits one request at a time and starts a routine that retries until a
 * video can be shown or the wait runs out. The code and value are stored just before showing, for
 * GetReward_RewardedAD() to pick up once the network reports the reward. Closing the video or
 * failing to load one leads to a new load.
 */
#include "game/frame/KeloGlobal.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloADs.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

namespace {

constexpr float kLoadRetryDelay = 1;
// Outlasts the wait for the grant, so no second video can replace the stored reward.
constexpr float kTouchBlockAfterVideo = 1;

}  // namespace

void KeloADs::InitRewardedVideo() {
    rewardBasedVideo = AdNetwork::Get().Create(AdFormat::kRewardedVideo);
    rewardBasedVideo->events = {.loaded = {this, &KeloADs::HandleRewardBasedVideoLoaded},
                                .failed_to_load = {this, &KeloADs::HandleRewardBasedVideoFailedToLoad},
                                .opened = {this, &KeloADs::HandleRewardBasedVideoOpened},
                                .started = {this, &KeloADs::HandleRewardBasedVideoStarted},
                                .rewarded = {this, &KeloADs::HandleRewardBasedVideoRewarded},
                                .closed = {this, &KeloADs::HandleRewardBasedVideoClosed},
                                .left_application = {this, &KeloADs::HandleRewardBasedVideoLeftApplication}};
    RequestRewardBasedVideo();
}

// Loads into the same ad object each time, so the events set in InitRewardedVideo() stay attached.
void KeloADs::RequestRewardBasedVideo() { Load(*rewardBasedVideo, "rewarded"); }

// The pause keeps a lasting failure, such as a missing connection, from turning into a tight loop
// of requests.
Routine KeloADs::RequestRewardBasedVideoLater() {
    co_await Seconds(kLoadRetryDelay);
    RequestRewardBasedVideo();
}

void KeloADs::Show_Rewarded_Ads_Continue_Reward() { AskForVideo(kRewardContinue); }
void KeloADs::Show_Rewarded_Ads_TimeEventBox_Coin_Reward() { AskForVideo(kRewardCoinBox); }
void KeloADs::Show_Rewarded_Ads_Attendance_Coin_Reward() { AskForVideo(kRewardAttendance); }
void KeloADs::Show_Rewarded_Ads_PlayTime_Coin_Reward() { AskForVideo(kRewardPlayTimeBox); }
void KeloADs::Show_Rewarded_Ads_Coin_Reward(int REWARD_TYPE, int REWARD_COIN) { AskForVideo(REWARD_TYPE, REWARD_COIN); }

void KeloADs::Show_Rewarded_Ads_Diamond_Reward(int REWARD_TYPE, int REWARD_DIAMOND) {
    AskForVideo(REWARD_TYPE, REWARD_DIAMOND);
}

void KeloADs::Show_Rewarded_Ads_ChampsCoin_Reward(int REWARD_TYPE, int REWARD_CHAMPS_COIN) {
    AskForVideo(REWARD_TYPE, REWARD_CHAMPS_COIN);
}

void KeloADs::AskForVideo(int code, int value) {
    if (isRewardedAdDoing) return;
    Ui().ShowProgressBar(AD_PROGRESSBAR_MAX_WAITING);
    isRewardedAdDoing = true;
    // Owners of the infinity trainer and of the paid edition continue at once without a video. The
    // process still has to be ended, or the guard above would block every later request.
    if (code == kRewardContinue && (Profile().INFINITY_TRAINER() == 1 || OS_Support::IsPaidEdition())) {
        Ui().DO_Playing_Continue();
        EndProcess_RewardedAD();
    } else {
        StartRoutine(ShowVideoOnceLoaded(code, value));
    }
}

Routine KeloADs::ShowVideoOnceLoaded(int code, int value) {
    // Tries at once and then after each second: with a limit of 3 that makes four tries and three
    // waits before giving up.
    for (int waits = 0; !TryToShowVideo(code, value); ++waits) {
        if (waits >= AD_LOADING_WAIT_LIMITE_TIME_SEC) co_return GiveUpOnVideo(code);
        co_await Seconds(1);
    }
    // Reached only when the video was shown, so after a failure the coin button stays for another
    // try.
    if (code == kRewardCoins) Ui().Button_Rewarded_AD_Coin->SetActive(false);
}

bool KeloADs::TryToShowVideo(int code, int value) {
    // Tested before the ad object is touched: where Init() never ran the object is null, and this
    // flag is still false.
    if (!isRewardedAdAvailable) return false;
    SendAnalyticsData_StartRewardedAD(code);
    if (!rewardBasedVideo->IsLoaded()) return false;
    // Both must be stored before Show(), since the grant reads them and receives nothing from the
    // network's callback.
    iREWARDED_AD_REWARD_VALUE = value;
    iRewaredAD_Reward_Type = code;
    rewardBasedVideo->Show();
    return true;
}

void KeloADs::GiveUpOnVideo(int code) {
    Ui().ShowToast(Texts().AD_REWARDED_AD_NEED_TIME, false);
    if (code == kRewardContinue) {
        KeloGlobal::Ins()->SetIS_CONTINUED(false);  // the button is dead while this is set
        Ui().Button_Rewarded_AD_Continue->SetActive(true);
        // The button has just become visible again, so the grid has to lay out its buttons anew.
        Ui().Grid_End_Panel_Buttons->Reposition();
    }
    EndProcess_RewardedAD();
}

// Runs twice for a rewarded video, once on closing and once after the grant, so it must stay
// harmless when repeated.
void KeloADs::EndProcess_RewardedAD() {
    isRewardedAdDoing = false;
    Ui().DismissProgressBar();
    Ui().SetTouchBlock(kTouchBlockAfterVideo, 0);
}

void KeloADs::HandleRewardBasedVideoLoaded() { isRewardedAdAvailable = true; }

// Clears the availability first, so that no request tries to show a video until a later load
// succeeds.
void KeloADs::HandleRewardBasedVideoFailedToLoad(const std::string&) {
    isRewardedAdAvailable = false;
    isRewardedAdDoing = false;
    StartRoutine(RequestRewardBasedVideoLater());
}

// What is granted depends on the stored code alone, not on what the network thinks it is worth.
void KeloADs::HandleRewardBasedVideoRewarded(const AdReward&) { StartRoutine(GetReward_RewardedAD()); }

// Also covers a video closed early: without a rewarded callback nothing is granted, but the
// progress bar goes and the next video is loaded.
void KeloADs::HandleRewardBasedVideoClosed() {
    EndProcess_RewardedAD();
    RequestRewardBasedVideo();
}
