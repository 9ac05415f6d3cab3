/*
 * Checks what a play leaves in the profile once it ends: best values, totals, play counts and the
 * items in use. Results are written at the death, so a test first plays or sets a hit count, then
 * dies, and reads the profile last. Repeated deaths, continues and plays abandoned early are the
 * cases where something could be counted twice or carried over.
 */
#include "Track.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Quest.h"

TEST(Records, AreWrittenAtTheDeathAndOnlyABetterOneIsNew) {
    // The stored 20 hits are there to be beaten by 30, while a combo of 500 is out of reach, so
    // one record changes and the other stays.
    Game game = SettledPlay({.profile = {{"HIT_TOP", 20}, {"MAX_COMBO_TOP", 500}}});
    TrackBot(game).PlayUntil(30);
    const TrackState played = game.Track();
    EXPECT_EQ(game.ProfileInt("HIT_TOP"), 20);
    GiveUp(game);
    EXPECT_EQ(game.ProfileInt("HIT_TOP"), played.hits);
    EXPECT_EQ(Profile().SCORE_TOP(), played.score);
    EXPECT_NEAR(Profile().MAX_PLAYTIME_TOP(), OwnRun().fPlaytime, 0.01);
    EXPECT_EQ(Profile().MAX_COMBO_TOP(), 500);
    EXPECT_TRUE(Profile().HIT_TOP_NEW_RECORD && Profile().SCORE_TOP_NEW_RECORD);
    EXPECT_FALSE(Profile().MAX_COMBO_TOP_NEW_RECORD);

    Retry(game);
    // The same hit count again is a tie, which is not a new record but still adds to the total.
    OwnRun().SetHIT(played.hits);
    GiveUp(game);
    EXPECT_FALSE(Profile().HIT_TOP_NEW_RECORD);
    EXPECT_EQ(Profile().TOTAL_HIT(), 2 * played.hits);
    EXPECT_EQ(Profile().PLAYING_TOTAL_COUNT_NORMAL(), 12);
}

TEST(Records, GivingUpInTheCountdownStoresNoTimeOfThePlayBefore) {
    Game game = SettledPlay({.mode = kJabJab});
    game.Wait(5);
    GiveUp(game);
    SC_PlayController::Ins()->PLAY_MODE = SC_PlayController::PLAY_MODE_ORIGINAL;
    UI_Controller::Ins()->DO_Playing_Restart();
    game.Wait(0.3);
    GiveUp(game);
    // The first play ran its clock for five seconds in another mode. If the clock were not reset
    // before the countdown, that time would be stored here as a record.
    EXPECT_EQ(Profile().MAX_PLAYTIME_TOP(), 0);
}

TEST(Records, ASecondDeathOfTheDeadChangesNothing) {
    Game game = SettledPlay({.profile = {{"USER_COIN", 100}}});
    OwnRun().SetHIT(60);
    GiveUp(game);
    const auto coins = OwnRun().arPassionCoinExist;
    for (int i = 0; i < 5; ++i) Fighter().Die(SC_Player::DIE_TYPE_PASSION_OUT);
    EXPECT_EQ(Profile().PLAYING_TOTAL_COUNT_NORMAL(), 11);
    EXPECT_EQ(OwnRun().arPassionCoinExist, coins);
}

TEST(Continue, GoesOnFromTheDeathAndCountsEveryHitOnce) {
    Game game = SettledPlay({.profile = kFamousGym});
    // The quest counter may already hold hits, so its value is noted first and just the increase
    // is compared.
    const int quest_hits = DB_Quest::QUEST_FOR_GENERATE_TOTAL_HIT();
    TrackBot(game).PlayUntil(40);
    game.Miss();
    const TrackState at_death = game.Track();
    game.Click("end.continue");
    // A continue grants more than the normal full bar of 1. The surplus outlasts the countdown and
    // is gone after ten more hits.
    EXPECT_EQ(game.Track().passion, 1.5f);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
    EXPECT_EQ(game.Track().score, at_death.score);
    EXPECT_EQ(game.Track().bag, at_death.bag);
    EXPECT_GT(game.Track().passion, 1.4f);

    ASSERT_TRUE(TrackBot(game).PlayUntil(at_death.hits + 10));
    EXPECT_LE(game.Track().passion, 1);
    game.Miss();
    // The hit count runs on through a continue. With deaths at 40 and 50 hits the total must be
    // 50, not 90, although both deaths count as plays.
    EXPECT_EQ(Profile().TOTAL_HIT(), game.Track().hits);
    EXPECT_EQ(DB_Quest::QUEST_FOR_GENERATE_TOTAL_HIT(), quest_hits + game.Track().hits);
    EXPECT_EQ(Profile().PLAYING_TOTAL_COUNT_NORMAL(), 12);
}

TEST(StoredItems, ThatAreUnknownOrNotOwnedGiveWayToTheFirst) {
    // A count is one past the last valid index, so those entries are unknown. The collection holds
    // a 1 in all 255 positions, so the place is not turned down for a 0 there.
    const PrefValues stored = {{"CURRENT_CHARACTER_INDEX", 4},
                               {"CURRENT_SANDBAG_INDEX", 9000},
                               {"CURRENT_HIT_INDEX", DB_Hit::kCount},
                               {"CURRENT_PLACE_INDEX", DB_Place::kCount},
                               {"COLLECTION_PLACE_01", std::string(255, '1')}};
    Game game = SettledPlay({.profile = stored});
    EXPECT_EQ(Profile().getCurrentSandbag_Index(), 0);
    EXPECT_EQ(Profile().getCurrentHit_Index(), 0);
    EXPECT_EQ(Profile().GetCurrentPlace_Index(), 0);
    EXPECT_EQ(Fighter().CHARACTER_INDEX, 0);
    EXPECT_TRUE(TrackBot(game).PlayUntil(3));
}
