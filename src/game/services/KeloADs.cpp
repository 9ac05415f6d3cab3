/*
 * Starts the ad network and looks after the banner and the interstitial. Init() loads both, hidden
 * or waiting, unless the player is ad-free, and the show methods decide by caller, profile and
 * pacing whether one appears. Interstitials are paced by two times and a counter, which start
 * afresh whenever one is shown; closing one loads the next.
 */
#include "game/services/KeloADs.h"

#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Config.h"

namespace {

constexpr int kCallerRankingOpens = 5;
constexpr int kCallerRankingPage = 6;
constexpr int kRectangleBanner = 4;

bool IsAdFree() { return Profile().INFINITY_AD_FREE() == 1; }

// Besides ad-free players, this spares newcomers and anyone who has just set a record for hits or
// combo.
bool IsSparedInterstitials() {
    DB_PlayerGameData& profile = Profile();
    return IsAdFree() || profile.HIT_TOP_NEW_RECORD || profile.MAX_COMBO_TOP_NEW_RECORD ||
           profile.PLAYING_TOTAL_COUNT_NORMAL() < KeloConfig::AD_INTERSTITIAL_SHOW_MIN_PLAY_COUNT || profile.IsNewbie();
}

}  // namespace

KeloADs* KeloADs::Ins() { return Singleton<KeloADs>::FindOrCreate("KeloADs"); }

void KeloADs::Init() {
    TEST_MOD = Config::Flag("ads.test_mode");
    AdNetwork::Get().Start(Config::Text("ads.application"));
    if (!IsAdFree()) {
        RequestBanner();
        RequestInterstitial();
    }
    // The first interstitial gets a longer grace, 10 and 3 seconds, than later ones, which get 1
    // and 1.
    StartInterstitialIntervals(10, 3);
    // Ad-free players get this as well, because rewarded videos are their own choice.
    InitRewardedVideo();
}

// Picks the unit by configuration key: "banner" is looked up as "ads.banner", or as
// "ads.sample_banner" in test mode.
void KeloADs::Load(Ad& ad, const std::string& unit) const {
    ad.Load(Config::Text((TEST_MOD ? "ads.sample_" : "ads.") + unit), Config::List("ads.test_devices"));
}

void KeloADs::RequestBanner() {
    bannerView = AdNetwork::Get().Create(AdFormat::kBanner);
    bannerView->events = {.loaded = {this, &KeloADs::HandleOnAdLoaded_Banner},
                          .failed_to_load = {this, &KeloADs::HandleOnAdFailedToLoad_Banner},
                          .opened = {this, &KeloADs::HandleOnAdOpened_Banner},
                          .closed = {this, &KeloADs::HandleOnAdClosed_Banner},
                          .left_application = {this, &KeloADs::HandleOnAdLeavingApplication_Banner}};
    Load(*bannerView, "banner");
    // Loaded ahead but kept out of sight until Show_Rectangle_Banner() wants it.
    bannerView->Hide();
}

void KeloADs::Show_Rectangle_Banner(int CALLER, bool FORCE_NO_AD) {
    if (CALLER != kCallerRankingPage || FORCE_NO_AD) return;
    if (UI_PopUp::iPopUpCnt > 0 || IsAdFree() || Play().IsPractice()) return;
    if (bannerView) bannerView->Show();
    Ui().ShowBanner(kRectangleBanner);
    isShowRectangleBanner = true;
}

void KeloADs::Hide_Rectangle_Banner(int CALLER) {
    // Hiding answers to two callers while showing answers to one: opening the ranking also clears
    // the banner.
    if (CALLER != kCallerRankingOpens && CALLER != kCallerRankingPage) return;
    if (bannerView) bannerView->Hide();
    Ui().DismissBanner(kRectangleBanner);
    isShowRectangleBanner = false;
}

void KeloADs::RequestInterstitial() {
    interstitial = AdNetwork::Get().Create(AdFormat::kInterstitial);
    interstitial->events = {.loaded = {this, &KeloADs::HandleOnAdLoaded_Interstitial},
                            .failed_to_load = {this, &KeloADs::HandleOnAdFailedToLoad_Interstitial},
                            .opened = {this, &KeloADs::HandleOnAdOpened_Interstitial},
                            .closed = {this, &KeloADs::HandleOnAdClosed_Interstitial},
                            .left_application = {this, &KeloADs::HandleOnAdLeavingApplication_Interstitial}};
    Load(*interstitial, "interstitial");
}

void KeloADs::HandleOnAdClosed_Interstitial() { RequestInterstitial(); }

bool KeloADs::Show_Interstitial(int RESUME_TYPE) {
    if (IsSparedInterstitials()) return false;
    iInterstitialResumeType = RESUME_TYPE;
    // Counts requests rather than ads shown. Requests from spared players return earlier and are
    // not counted.
    ++iDelayCnt_Interstitial_Show;

    const double now = GControl::GetTimeNowSec();
    const bool counted_enough = iDelayCnt_Interstitial_Show >= KeloConfig::AD_INTERSTITIAL_SHOW_DELAY_COUNT;
    // Suppose the delays are 300 and 120 seconds, the count is 3 and the last ad came at second
    // 1000. The times become 1301 and 1121: at 1200 an ad needs a third request, while from 1301
    // on any request will do.
    const bool due = now >= nextShowedTimeSecForce || (counted_enough && now > nextShowedTimeSec);
    // Nothing is reset when no ad is ready, so the count stands and the next request tries again.
    if (!due || !interstitial || !interstitial->IsLoaded()) return false;

    Reset_Cooltime_Interstitial();
    interstitial->Show();
    return true;
}

void KeloADs::Reset_Cooltime_Interstitial() {
    StartInterstitialIntervals(1, 1);
    iDelayCnt_Interstitial_Show = 0;
}

void KeloADs::StartInterstitialIntervals(int force_grace, int normal_grace) {
    const double now = GControl::GetTimeNowSec();
    nextShowedTimeSecForce = now + KeloConfig::AD_INTERSTITIAL_SHOW_DELAY_TIME_FORCE + force_grace;
    nextShowedTimeSec = now + KeloConfig::AD_INTERSTITIAL_SHOW_DELAY_TIME + normal_grace;
}
