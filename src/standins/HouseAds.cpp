/*
 * Stands in for an ad network by building banners, interstitials and rewarded videos in the game's
 * own scene. Create hands out an ad, Load posts its answer, and Show builds the content and
 * reports through the ad's events. The two full-screen kinds share one screen, so neither can be
 * shown while the other is open. All kinds draw on one promotion counter, and a closing video sets
 * the time from which interstitials are allowed. Ads hold a plain reference to the network, which
 * must outlive them.
 */
#include "standins/HouseAds.h"

#include "platform/Engine.h"
#include "platform/Outward.h"
#include "platform/Time.h"
#include "standins/AdScreens.h"

namespace {

// The game stands still under a video, so what it would have asked for meanwhile it asks for just afterwards.
constexpr double kRestAfterVideo = 1;

}  // namespace

class HouseAds::HouseAd : public Ad, public std::enable_shared_from_this<HouseAd> {
public:
    HouseAd(HouseAds& network, const char* name) : network_(network), name_(name) {}

    void Load(const std::string&, const std::vector<std::string>&) override {
        // The answer is posted rather than given inside Load, and fills is read when the action
        // runs, not when Load was called.
        Engine::Post(WhileAlive([this] {
            loaded_ = network_.fills;
            loaded_ ? events.loaded() : events.failed_to_load("No fill");
        }));
    }

    bool IsLoaded() const override { return loaded_ && network_.fills; }

protected:
    // Also keeps the ad to the end of the action, whose handlers may drop it.
    Action WhileAlive(Action action) {
        // weak_from_this is empty until a shared_ptr owns the ad, so this must not be called from
        // a constructor; make_shared in Create provides the owner.
        return [self = weak_from_this(), action] {
            if (const auto alive = self.lock()) action();
        };
    }

    void Report(const char* state) const { Outward::Log("ad", name_, {{"state", state}}); }

    Node& OpenScreen(Action on_back_key) {
        // One load pays for one showing: IsLoaded stays false until Load succeeds again.
        loaded_ = false;
        Report("shown");
        Engine::Post(WhileAlive([this] { events.opened(); }));
        return network_.screen_.Open("ad", kTextOutline, std::move(on_back_key));
    }

    HouseAds& network_;

private:
    const char* name_;
    bool loaded_ = false;
};

class HouseAds::Banner : public HouseAd {
public:
    explicit Banner(HouseAds& network) : HouseAd(network, "banner") {}

    void Show() override {
        // Showing a banner does not clear loaded_, so after Hide it can be shown again without a
        // new load.
        if (view_ || !IsLoaded()) return;
        Report("shown");
        view_ = SystemLayer("banner");
        BuildBanner(*view_, network_.next_promotion_++);
    }

    void Hide() override {
        if (!view_) return;
        Report("hidden");
        view_->DestroyNow();
    }

private:
    Handle<Node> view_;
};

class HouseAds::Interstitial : public HouseAd {
public:
    explicit Interstitial(HouseAds& network) : HouseAd(network, "interstitial") {}

    bool IsLoaded() const override {
        // Video::Close moves this time on: a video closed at 50 holds interstitials back until 51.
        return HouseAd::IsLoaded() && !network_.screen_.IsOpen() && Time::Now() >= network_.interstitials_from_;
    }

    void Show() override {
        if (!IsLoaded()) return;
        const Action close = WhileAlive([this] { Close(); });
        BuildInterstitial(OpenScreen(close), network_.next_promotion_++, close);
    }

private:
    void Close() {
        // The back key and the content's close action both lead here, and only the first gets
        // true, so one showing sends one closed event.
        if (!network_.screen_.Close()) return;
        Report("closed");
        AfterThisFrame(WhileAlive([this] { events.closed(); }));
    }
};

class HouseAds::Video : public HouseAd {
public:
    explicit Video(HouseAds& network) : HouseAd(network, "rewarded") {}

    bool IsLoaded() const override { return HouseAd::IsLoaded() && !network_.screen_.IsOpen(); }

    void Show() override {
        if (!IsLoaded()) return;
        // An ad can be loaded and shown again, so an earlier showing must not earn this one's
        // reward.
        watched_ = false;
        const Action close = WhileAlive([this] { Close(); });
        BuildVideo(OpenScreen(close), WhileAlive([this] { watched_ = true; }), close);
        Engine::Post(WhileAlive([this] { events.started(); }));
    }

private:
    void Close() {
        if (!network_.screen_.Close()) return;
        Report(watched_ ? "rewarded" : "closed");
        network_.interstitials_from_ = Time::Now() + kRestAfterVideo;
        // The reward goes out before closed, so a handler of closed can already count on it.
        AfterThisFrame(WhileAlive([this] {
            if (watched_) events.rewarded({"reward", 1});
            events.closed();
        }));
    }

    bool watched_ = false;
};

std::shared_ptr<Ad> HouseAds::Create(AdFormat format) {
    if (format == AdFormat::kBanner) return std::make_shared<Banner>(*this);
    if (format == AdFormat::kInterstitial) return std::make_shared<Interstitial>(*this);
    return std::make_shared<Video>(*this);
}
