/*
 * Checks rewarded videos from the request to the payout: what each code pays, and what happens
 * when a video is closed early, cannot be had or is not needed. Requests go through KeloADs or the
 * continue button, WatchVideo sees the video through, and the purse, the running play and the
 * analytics events show the outcome. AtContinueOffer brings a play to the point where a video can
 * revive it. The last test swaps in a network that always fails, to measure how often the game
 * asks again.
 */
#include "Services.h"
#include "game/data/DB_Quest.h"
#include "game/frame/KeloConfig.h"
#include "game/services/KeloADs.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

KeloADs& Ads() { return *KeloADs::Ins(); }

// The analytics events about videos, without their common beginning.
Names VideoEvents(Game& game) {
    constexpr std::string_view kPrefix = "AD_REWARDED_";
    Names names;
    // Reading takes the events, so a second call returns just those that came after the first.
    for (const std::string& name : game.EventNames("analytics")) {
        if (name.starts_with(kPrefix)) names.push_back(name.substr(kPrefix.size()));
    }
    return names;
}

Game AtContinueOffer(PrefValues profile = {}) {
    Game game = StartedPlay(FreeEdition(std::move(profile)));
    // The hits come before the miss so that a continued play has a score to keep.
    game.ScoreHits(31);
    game.Miss();
    game.WaitFor("end.continue");
    // Clears the events of the play so far, which leaves the tests those of the video.
    game.Events();
    return game;
}

TEST(RewardedVideo, PaysTheAmountOfItsCode) {
    Game game = AtMainMenu(FreeEdition());
    // The code, not the method, settles the payout. The coin method pays 7 for code 71 but nothing
    // for 72, 73 or 5, although 72 and 73 still log a success.
    const struct {
        void (KeloADs::*ask)(int, int);
        int code;
        Purse gain;
        bool ends_quest;
        Names events;
    } rewards[] = {
        {&KeloADs::Show_Rewarded_Ads_Coin_Reward, 2, {.coins = 7}, false, {}},
        {&KeloADs::Show_Rewarded_Ads_Coin_Reward, 22, {.coins = 7}, true, {"SUCCESS_QUEST_COIN"}},
        {&KeloADs::Show_Rewarded_Ads_Diamond_Reward, 3, {.diamonds = 7}, true, {}},
        {&KeloADs::Show_Rewarded_Ads_Diamond_Reward, 33, {.diamonds = 7}, true, {}},
        {&KeloADs::Show_Rewarded_Ads_ChampsCoin_Reward,
         4,
         {.champs_coins = 7},
         false,
         {"START_CHAMPS_COIN", "SUCCESS_CHAMPS_COIN"}},
        {&KeloADs::Show_Rewarded_Ads_ChampsCoin_Reward, 44, {.champs_coins = 7}, false, {}},
        {&KeloADs::Show_Rewarded_Ads_Coin_Reward, 71, {.coins = 7}, false, {"SUCCESS_DAILY_QUEST_BRAKKO"}},
        {&KeloADs::Show_Rewarded_Ads_Coin_Reward, 72, {}, false, {"SUCCESS_DAILY_QUEST_JABJAB"}},
        {&KeloADs::Show_Rewarded_Ads_Coin_Reward, 73, {}, false, {"SUCCESS_DAILY_QUEST_ASSAULT"}},
        {&KeloADs::Show_Rewarded_Ads_Coin_Reward, 5, {}, false, {}},
    };
    for (const auto& [ask, code, gain, ends_quest, events] : rewards) {
        SCOPED_TRACE(code);
        const Purse before = Purse::Now();
        // Set anew in each round, since a code that ends the quest leaves it false for the next
        // one.
        DB_Quest::isQuestExist = true;
        (Ads().*ask)(code, 7);
        (Ads().*ask)(code, 1000);  // ignored, as one is under way
        WatchVideo(game);
        // The request for 1000 came while the first was under way. If it were queued or took over
        // the amount, the gain would be 1007 or 1000 instead of 7.
        EXPECT_EQ(Purse::Now() - before, gain);
        EXPECT_EQ(DB_Quest::isQuestExist, !ends_quest);
        EXPECT_EQ(VideoEvents(game), events);
    }
}

TEST(RewardedVideo, HasTheBoxesAndTheAttendancePayDouble) {
    Game game = AtMainMenu(FreeEdition());
    Profile().SetATTENDANCE_DATETIME("2029-12-01 00:00:00");
    KeloConfig::fDelayPlayTimeReward = static_cast<float>(KeloConfig::PLAYTIME_REWARD_COOLTIME);
    const struct {
        void (KeloADs::*ask)();
        std::string event;
        int coins;
    } rewards[] = {
        {&KeloADs::Show_Rewarded_Ads_TimeEventBox_Coin_Reward, "TIME_EVENT_BOX_2X", 220},
        {&KeloADs::Show_Rewarded_Ads_Attendance_Coin_Reward, "ATTENDANCE_2X", 200},
        {&KeloADs::Show_Rewarded_Ads_PlayTime_Coin_Reward, "PLAYTIME_BOX", 20},
    };
    for (const auto& [ask, event, coins] : rewards) {
        const int before = Profile().COIN();
        (Ads().*ask)();
        WatchVideo(game);
        // These payouts may land some time after the video closes, so the coins are counted later.
        game.Wait(5);
        EXPECT_EQ(Profile().COIN() - before, coins) << event;
        EXPECT_THAT(VideoEvents(game), ElementsAre("START_" + event, "SUCCESS_" + event));
    }
}

TEST(RewardedVideo, ContinuesThePlayWithNoInterstitialOnItsHeels) {
    Game game = AtContinueOffer({{"PLAYING_TOTAL_COUNT_NORMAL", 25}});
    // A new record would hold back an interstitial by itself. With the flag cleared, 25 plays and
    // 250 seconds would allow one, so its absence is owed to the video.
    Profile().MAX_COMBO_TOP_NEW_RECORD = false;
    game.ShiftClock(250);
    game.Tap("end.continue");
    WatchVideo(game);
    EXPECT_FALSE(game.FindButton("ad.close"));
    EXPECT_THAT(VideoEvents(game), ElementsAre("START_CONTINUE", "SUCCESS_CONTINUE"));
    game.WaitFor("play.punch");
    EXPECT_FALSE(game.Track().dead);
    // The play resumes with its 31 hits instead of starting from zero.
    EXPECT_EQ(game.Track().hits, 31);
}

TEST(RewardedVideo, ClosedEarlyPaysNothingAndTheNextOneStillPays) {
    Game game = AtMainMenu(FreeEdition());
    const Purse before = Purse::Now();
    Ads().Show_Rewarded_Ads_Coin_Reward(KeloADs::kRewardCoins, 1000);
    // Four seconds are too few to earn the reward, though enough for the close button to be there.
    game.Wait(4);
    game.Tap("ad.close");
    game.WaitFor("menu.start", 2);
    EXPECT_EQ(Purse::Now(), before);

    Ads().Show_Rewarded_Ads_Coin_Reward(KeloADs::kRewardCoins, 30);
    WatchVideo(game);
    // Exactly 30: the 1000 of the abandoned video must not be paid along with the next one.
    EXPECT_EQ(Purse::Now() - before, Purse{.coins = 30});
}

TEST(RewardedVideo, ForAContinueLeftByTheBackKeyLeavesTheBoardInWorkingOrder) {
    Game game = AtContinueOffer();
    game.Tap("end.continue");
    game.WaitFor("ad.close");
    game.Press(Key::kEscape);
    game.WaitFor("end.retry");
    EXPECT_TRUE(game.Track().dead);
    // Closing the video early uses up the offer. The player stays dead and goes on with a retry,
    // which has to work.
    EXPECT_FALSE(game.FindButton("end.continue"));
    game.Tap("end.retry");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
}

TEST(RewardedVideo, WithoutFillGivesUpAfterFourAttemptsAndTheContinueButtonWorksAgain) {
    Game game = AtContinueOffer();
    game.SetService("ads", "none");
    game.Tap("end.continue");
    // One attempt at once and three more a second apart end at about three seconds, so the message
    // is missing at 2.8 and there at 3.3.
    game.Wait(2.8);
    EXPECT_FALSE(game.Shows("Sorry, an ad is loading"));
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Sorry, an ad is loading"));
    EXPECT_EQ(VideoEvents(game), Names(4, "START_CONTINUE"));

    game.SetService("ads", "fill");
    // Giving up must release the button, or the player could not ask again once videos are
    // available.
    game.Click("end.continue");
    WatchVideo(game);
    EXPECT_FALSE(game.Track().dead);
}

TEST(RewardedVideo, IsSkippedForTheOwnerOfATrainerCard) {
    Game game = AtContinueOffer();
    Profile().SetINFINITY_TRAINER(1);
    Ads().Show_Rewarded_Ads_Continue_Reward();
    // Checked without a frame in between: the play goes on within the call, with no video and no
    // event.
    EXPECT_FALSE(game.Track().dead);
    EXPECT_THAT(VideoEvents(game), IsEmpty());
}

// Fails inside the call, as a network without a connection may.
struct DeadNetwork : AdNetwork {
    struct DeadAd : Ad {
        void Load(const std::string&, const std::vector<std::string>&) override {
            ++loads;
            // Reports the failure before Load has returned. Asking again straight from this
            // handler would call Load inside itself without end.
            events.failed_to_load("offline");
        }

        int loads = 0;
    };

    // Hands out one ad and keeps a share in it, so the test can go on reading its count of loads.
    std::shared_ptr<Ad> Create(AdFormat) override { return latest = std::make_shared<DeadAd>(); }

    std::shared_ptr<DeadAd> latest;
};

TEST(RewardedVideo, ThatFailsToLoadIsAskedForAgainOnceASecond) {
    Game game(FreeEdition());
    // Has to be in place before the menu is entered, so that the ads are created by this network.
    Installed<DeadNetwork> network;
    game.MakeVeteran();
    game.EnterMenu();
    const int before = network.latest->loads;
    game.Wait(10);
    // Ten seconds at one load a second make ten; one more or less is allowed, as the count may
    // begin or end between two loads.
    EXPECT_NEAR(network.latest->loads - before, 10, 1);
}

}  // namespace
