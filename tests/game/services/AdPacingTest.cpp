/*
 * Checks when interstitials and the rectangle banner may appear, by moving the game's clock and
 * asking KeloADs directly. An interstitial depends on two things kept between requests, the time
 * since the last one and the number of requests, so the tests run their steps in one game and the
 * order of the steps matters. ShownAtRequest is the common probe: it asks up to a limit, closes an
 * ad that opens and reports which request opened it. The banner tests go by caller number instead
 * and watch the text or the ad events.
 */
#include "Services.h"
#include "game/frame/KeloConfig.h"
#include "game/rewards/UI_PlayTimeRewardBox.h"
#include "game/services/KeloADs.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Time.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 25 plays lie above the 20 from which a player no longer counts as new, so that rule does not
// hide the others.
const PrefValues kRegular = {{"PLAYING_TOTAL_COUNT_NORMAL", 25}};

KeloADs& Ads() { return *KeloADs::Ins(); }

// Which request shows an interstitial, from 1; 0 when none of them does.
int ShownAtRequest(Game& game, int requests) {
    for (int request = 1; request <= requests; ++request) {
        // A refused request is not wasted: it may still count towards the ten, which is why
        // callers pass 12 even where no ad is expected.
        if (!Ads().Show_Interstitial(1)) continue;
        game.Click("ad.close");
        game.Frames(3);
        return request;
    }
    return 0;
}

TEST(Interstitial, NeedsTenRequestsAndTheShortIntervalOrElseTheLongOne) {
    Game game = AtMainMenu(FreeEdition(kRegular));
    EXPECT_EQ(ShownAtRequest(game, 12), 0);
    game.ShiftClock(83);
    EXPECT_EQ(ShownAtRequest(game, 1), 1) << "the earlier requests were counted";

    // Each time is added to the row before. At 80 seconds 12 requests are too early but are
    // counted, so 2 seconds later a single one suffices. The ad shown clears the count, so after
    // another 82 seconds the tenth is the one. At 240 seconds nine requests meet neither rule and
    // the next, the tenth, does; after 241 seconds one request is enough.
    const struct {
        double later;
        int requests, shown_at;
    } steps[] = {{80, 12, 0}, {2, 1, 1}, {82, 12, 10}, {240, 9, 0}, {0, 1, 1}, {241, 1, 1}};
    for (const auto& [later, requests, shown_at] : steps) {
        game.ShiftClock(later);
        EXPECT_EQ(ShownAtRequest(game, requests), shown_at) << later;
    }
}

TEST(Interstitial, SparesNewAndAdFreePlayersAndRecordsWithoutCountingThem) {
    Game game = AtMainMenu(FreeEdition(kRegular));
    game.ShiftClock(100);
    // Each entry switches one reason on and off again. The off values are the first that no longer
    // spare the player: 20 plays where 19 still did, stage 3 where 2 still did.
    const std::function<void(bool)> reasons[] = {
        [](bool holds) { Profile().SetINFINITY_AD_FREE(holds); },
        [](bool holds) { Profile().HIT_TOP_NEW_RECORD = holds; },
        [](bool holds) { Profile().MAX_COMBO_TOP_NEW_RECORD = holds; },
        [](bool holds) { Profile().SetPLAYING_TOTAL_COUNT_NORMAL(holds ? 19 : 20); },
        [](bool holds) { Profile().SetNEWBIE_CURRENT_STAGE(holds ? 2 : 3); },
    };
    for (const auto& spare : reasons) {
        spare(true);
        EXPECT_EQ(ShownAtRequest(game, 12), 0) << &spare - reasons;
        spare(false);
    }
    // The five rounds made 60 requests. Had any been counted, an ad would come before the tenth
    // request here.
    EXPECT_EQ(ShownAtRequest(game, 12), 10);
}

TEST(Interstitial, WaitsTheShortIntervalAfterAPlayTimeBoxPayout) {
    Game game = AtMainMenu(FreeEdition(kRegular));
    game.ShiftClock(250);
    KeloConfig::fDelayPlayTimeReward = static_cast<float>(KeloConfig::PLAYTIME_REWARD_COOLTIME);
    Ui().uiPlayEndPanel->uiPlayTimeRewardBox->ProcessReceivingCoin(1);
    // The 250 seconds before the payout would have been enough for the first request. The payout
    // starts a new wait, of which 80 seconds are too few; the 12 refused requests then count, so
    // at 82 the first one shows.
    game.ShiftClock(80);
    EXPECT_EQ(ShownAtRequest(game, 12), 0);
    game.ShiftClock(2);
    EXPECT_EQ(ShownAtRequest(game, 1), 1);
}

TEST(Interstitial, FollowsAPlayAndFreezesTheGameUntilItIsClosed) {
    Game game = StartedPlay(FreeEdition(kRegular));
    game.ShiftClock(250);
    game.Miss();
    game.WaitFor("ad.close");
    // The game's time must read exactly the same after two more seconds of frames, not merely run
    // slower.
    const double frozen_at = Time::Now();
    game.Wait(2);
    EXPECT_EQ(Time::Now(), frozen_at);
    game.Press(Key::kEscape);
    game.WaitFor("end.retry");
    EXPECT_THAT(EventFields(game, "ad", "state"), ElementsAre("shown", "closed"));
}

TEST(Interstitial, IsNeverAskedForAgainAfterAFailedLoad) {
    Game game(FreeEdition(kRegular));
    // The service has to be empty before the menu is entered for the load to fail. Filling it
    // afterwards, with time and requests in plenty, brings no ad in this run.
    game.SetService("ads", "none");
    game.MakeVeteran();
    game.EnterMenu();
    game.SetService("ads", "fill");
    game.Wait(3);
    game.ShiftClock(250);
    EXPECT_EQ(ShownAtRequest(game, 12), 0);
}

TEST(Ads, AreMissingWithoutHarmWhenAPlayerStopsBeingAdFree) {
    Game game = AtMainMenu(FreeEdition({{"PLAYING_TOTAL_COUNT_NORMAL", 25}, {"INFINITY_AD_FREE", 1}}));
    // The run began ad-free, so dropping the perk midway leaves nothing to show, and the calls
    // below must cope with that.
    Profile().SetINFINITY_AD_FREE(0);
    game.ShiftClock(250);
    EXPECT_EQ(ShownAtRequest(game, 1), 0);
    Ads().Show_Rectangle_Banner(6, false);
    Ads().Hide_Rectangle_Banner(6);
    EXPECT_THAT(game.EventNames("ad"), IsEmpty());
}

TEST(Ads, NeverShowInThePaidEdition) {
    Game game = AtMainMenu({.profile = kRegular});
    game.ShiftClock(1000);
    EXPECT_EQ(ShownAtRequest(game, 12), 0);
    Ads().Show_Rectangle_Banner(6, false);
    Ads().Show_Rewarded_Ads_Coin_Reward(KeloADs::kRewardCoins, 30);
    game.Wait(5);
    EXPECT_THAT(game.EventNames("ad"), IsEmpty());
}

TEST(Banner, IsUpWithTheRankingPageAndCoversNoneOfItsButtons) {
    Game game = AtMainMenu(FreeEdition());
    EXPECT_EQ(game.TextOf("banner"), "");
    Ui().Show_UI_Ranking_Page();
    for (const char* button : {"ranking.top", "ranking.close"}) game.WaitFor(button);
    // Hiding goes by caller: none of these numbers may take down the banner that the ranking page
    // put up.
    for (const int other_caller : {1, 2, 3, 4, 7, 15, 100}) Ads().Hide_Rectangle_Banner(other_caller);
    EXPECT_EQ(game.TextOf("banner"), "House ad");

    // Ad-free players get no new ads, but hiding must still work for them, or the banner would
    // outlast the page.
    Profile().SetINFINITY_AD_FREE(1);
    game.Click("ranking.close");
    EXPECT_EQ(game.TextOf("banner"), "") << "also for a player who has become ad-free meanwhile";
    EXPECT_FALSE(Ads().isShowRectangleBanner);
}

TEST(Banner, StaysAwayForOtherCallersLessonsAndPopups) {
    Game game = AtMainMenu(FreeEdition());
    Ads().Show_Rectangle_Banner(5, false);
    Ads().Show_Rectangle_Banner(6, true);
    // The lesson is switched on for one request and off again before the popup opens, so each
    // refusal has a single cause.
    Play().PLAY_MODE_NEWBIE_NEED_HIT_CODE = 1;
    Ads().Show_Rectangle_Banner(6, false);
    Play().PLAY_MODE_NEWBIE_NEED_HIT_CODE = 0;
    UI_PopUp::MakePopUp_OK("Title", "Message");
    Ads().Show_Rectangle_Banner(6, false);
    game.Click("popup.ok");
    EXPECT_THAT(game.EventNames("ad"), IsEmpty());
}

}  // namespace
