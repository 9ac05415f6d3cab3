/*
 * Plays the special modes by their own rules and checks how each one counts hits, kills, ends and
 * writes to the profile. The assault tests hold back the automatic waves, send runners by hand and
 * wait for a runner's distance instead of a fixed time, so a punch falls at a known point. The
 * pace tests repeat the same play at two frame rates. Newbie stages are entered through the menu
 * as a player would, because the stored stage decides which step can be started.
 */
#include "Track.h"
#include "game/data/DB_Place.h"

namespace {

// An assault play in which only the test sends runners.
Game QuietAssault() {
    // The cooldown has to be raised before the play starts, or a wave could already be on its way
    // when the test sends its first runner.
    KeloConfig::BASE_COOLTIME_MODE_ASSULT_MAIN_SANDBAG = 1000;
    return StartedPlay({.mode = kAssault});
}

// The current index names the runner just generated, so the reference has to be fetched before
// another one is sent.
SC_Sandbag& SendRunner(int from_slot) {
    OwnRun().GenerateSandbagModeAssult(from_slot, 140);
    return *OwnRun().arSandbags[OwnRun().iCurrentSandbagIndex];
}

// Distance is measured from x = 0, so the same limit works for runners from either end. The result
// of the wait is not reported; a runner that does not arrive shows up in the checks that follow.
void LetComeWithin(Game& game, const SC_Sandbag& runner, float distance) {
    game.WaitUntil([&] { return std::abs(runner.GetNode().position.x) < distance; });
}

// Stage n is opened by storing n - 1 as the stage reached, so 2 stores 1. Coins start at 0, which
// lets a test read a stage's payment directly from the balance.
Game StartedNewbieStage(int number) {
    Game game = AtMainMenu({.profile = {{"NEWBIE_STAGE", number - 1}, {"USER_COIN", 0}, {"FIRST_GIFT_BOX", 0}}});
    game.Click("newbie.step-" + std::to_string(number));
    game.Click("popup.ok");
    game.WaitUntil([&] { return game.Track().running; });
    return game;
}

}  // namespace

TEST(JabJab, CountsHitsWithoutScoreAndKillsAPunchToTheEmptySide) {
    Game game = SettledPlay({.mode = kJabJab});
    std::vector<float> distances;
    for (const SC_Sandbag* note : BagsInView()) distances.push_back(std::round(std::abs(note->GetNode().position.x)));
    // The nearest note is 44 away and each further one adds 33, up to 44 + 5 * 33 = 209. Sides are
    // dropped by the absolute value and the order is left open.
    EXPECT_THAT(distances, testing::UnorderedElementsAre(44, 77, 110, 143, 176, 209));

    TrackBot bot(game);
    ASSERT_TRUE(bot.PlayUntil(8));
    EXPECT_EQ(game.Track().score, 0);
    game.Press(bot.RightKey() == Key::kLeft ? Key::kRight : Key::kLeft);
    EXPECT_TRUE(game.Track().dead);
    EXPECT_EQ(Profile().MODE_JABJAB_HIT_TOP(), 8);
    EXPECT_TRUE(Profile().MODE_JABJAB_TOP_NEW_RECORD);
}

TEST(JabJab, PunchedNotesStillInTheAirSurviveTheRowMovingOn) {
    Game game = SettledPlay({.mode = kJabJab});
    // Twenty punches without a frame in between leave the struck notes no time to finish their
    // flight before the row moves on.
    for (int punch = 0; punch < 20; ++punch) Fighter().Attack(true, Fighter().side_mode_jabjab_right_sandbag_side);
    game.Frames(1);
    // 242 is one spacing of 33 beyond the farthest resting place, 209.
    for (const SC_Sandbag* note : BagsInView()) EXPECT_LE(std::abs(note->GetNode().position.x), 242);
    EXPECT_FALSE(game.Track().dead);
}

TEST(JabJab, CarriesTwoCoinsAPlayAtMost) {
    Game game = AtMainMenu({.profile = {{"PLAY_MODE", kJabJab}}});
    KeloConfig::MODE_COIN_RATE_JABJAB = 1;
    game.StartPlay();
    TrackBot(game).PlayUntil(40);
    EXPECT_EQ(game.Track().coins, 2);
}

TEST(Assault, APunchStrikesOnlyTheNearestRunnerOfItsSide) {
    Game game = QuietAssault();
    const SC_Sandbag& first = SendRunner(0);
    // The gap makes the first runner the nearer one. Once the second is within 70, both can be
    // reached, so it is the choice between them that is tested.
    game.Wait(0.2);
    const SC_Sandbag& second = SendRunner(0);
    LetComeWithin(game, second, 70);
    game.Press(Key::kLeft);
    EXPECT_EQ(game.Track().hits, 1);
    EXPECT_TRUE(first.anim->IsPlaying());
    EXPECT_FALSE(second.anim->IsPlaying());
    game.Press(Key::kLeft);
    game.Wait(1);
    EXPECT_EQ(game.Track().hits, 2);
    EXPECT_EQ(game.Track().score, 0);
    EXPECT_EQ(game.Track().passion, 1);
    EXPECT_THAT(BagsInView(), IsEmpty());
}

TEST(Assault, APunchTooEarlyKillsAndStopsTheRunners) {
    Game game = QuietAssault();
    const SC_Sandbag& runner = SendRunner(6);
    LetComeWithin(game, runner, 110);
    game.Press(Key::kRight);
    EXPECT_TRUE(game.Track().dead);
    EXPECT_EQ(ClipOf(Fighter()), "Attack_Miss");
    EXPECT_TRUE(game.WaitUntil(ResultIsOpen, 1.3));
    // The punch came at a distance of just under 110. A runner still beyond 90 when the result
    // opens, up to 1.3 s later, must have been stopped by the death.
    EXPECT_GT(runner.GetNode().position.x, 90);
}

TEST(Assault, RunnersThatArriveTogetherKillOnce) {
    Game game = QuietAssault();
    SendRunner(0);
    SendRunner(6);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().dead; }, 2));
    EXPECT_EQ(ClipOf(Fighter()), "Move_Miss");
    EXPECT_TRUE(game.WaitUntil(ResultIsOpen, 1.3));
    // The profile starts with 10 plays, so 11 means that two arrivals were counted as one death.
    EXPECT_EQ(Profile().PLAYING_TOTAL_COUNT_NORMAL(), 11);
}

TEST(Assault, ARunnerKillsAgainAfterAContinue) {
    Game game = QuietAssault();
    for (const int from_slot : {0, 6}) {
        SendRunner(from_slot);
        ASSERT_TRUE(game.WaitUntil([&] { return game.Track().dead; }, 3)) << from_slot;
        if (from_slot == 6) break;
        game.Click("end.continue");
        ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
        // The continue has to clear the field; otherwise a leftover runner could cause the second
        // death instead of the one sent from the other side.
        EXPECT_THAT(BagsInView(), IsEmpty());
    }
    EXPECT_EQ(ClipOf(Fighter()), "Move_Miss");
}

TEST(Assault, TwoPunchesToOneSideWithinAStepHitAndThenMiss) {
    Game game = QuietAssault();
    LetComeWithin(game, SendRunner(6), 60);
    OwnRun().Attack();
    // No frame passes between the two calls. The first uses up the lone runner, so the second
    // finds nobody and counts as a miss.
    OwnRun().Attack();
    game.Frames(1);
    EXPECT_EQ(game.Track().hits, 1);
    EXPECT_TRUE(game.Track().dead);
}

class AtFrameRate : public testing::TestWithParam<int> {};

TEST_P(AtFrameRate, AssaultWavesAndTheClockKeepTheirPace) {
    Game game = StartedPlay({.mode = kAssault});
    // The factor is 1 for 60 frames a second and 2 for 30.
    game.SetSlowdown(60 / GetParam());
    game.Wait(0.4);
    EXPECT_THAT(BagsInView(), IsEmpty());
    game.Wait(1.3);  // the pause, and the longest delay of a runner
    EXPECT_THAT(BagsInView(), Not(IsEmpty()));
    EXPECT_NEAR(OwnRun().fPlaytime, 1.7, 0.04);

    TrackBot bot(game, 0);
    ASSERT_TRUE(bot.PlayUntil(100));
    EXPECT_GE(OwnRun().MODE_4_ASSULT_PHASE, 14);
    EXPECT_GE(OwnRun().fAssultModeSandbagSpeed, 160);
    GiveUp(game);
    EXPECT_EQ(Profile().MODE_ASSULT_HIT_TOP(), 100);
}

TEST_P(AtFrameRate, ABasicPlayDrainsAndCountsItsTimeAlike) {
    Game game = StartedPlay();
    const float drained_in_countdown = Fighter().fPlayTime;
    game.SetSlowdown(60 / GetParam());
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().dead; }, 30));
    EXPECT_NEAR(Fighter().fPlayTime, 17.14, 0.05);
    // The fighter's clock already runs in the countdown while the run's clock does not, so that
    // part is subtracted. The tolerance is one frame, about 0.017 s at 60 and 0.033 s at 30.
    EXPECT_NEAR(OwnRun().fPlaytime, Fighter().fPlayTime - drained_in_countdown, 1.0 / GetParam());
}

INSTANTIATE_TEST_SUITE_P(Play, AtFrameRate, testing::Values(60, 30));

TEST(HundredHits, EndsOnExactlyAHundredAndKeepsOnlyTheFastestTime) {
    Game game = SettledPlay({.mode = kHundredHits});
    ASSERT_TRUE(TrackBot(game).PlayUntil(99));
    // The play ends at 100, so this target is out of reach and the result is deliberately not
    // asserted.
    TrackBot(game).PlayUntil(101);
    EXPECT_EQ(game.Track().hits, 100);
    EXPECT_TRUE(ResultIsOpen());
    EXPECT_THAT(game.EventNames("sound"), Contains("sound_battle_win"));
    const float fastest = OwnRun().fPlaytime;
    EXPECT_NEAR(Profile().MODE_100_PLAYTIME_FAST_TOP(), fastest, 0.01);

    Retry(game);
    TrackBot(game, 0.3).PlayUntil(100);
    EXPECT_TRUE(Profile().MODE_100_HIT_COMPLETE);
    Retry(game);
    GiveUp(game);
    EXPECT_FALSE(Profile().MODE_100_HIT_COMPLETE);
    // The stored time survives both a second complete run and an abandoned third one, while the
    // completion flag follows the latest run.
    EXPECT_NEAR(Profile().MODE_100_PLAYTIME_FAST_TOP(), fastest, 0.01);
}

TEST(NewbieStage, TheSecondHasFixedBagsAndEndsAtItsGoalWithoutRecords) {
    Game game = StartedNewbieStage(2);
    std::vector<int> bags;
    // The bag is noted before it is hit, so the size of the list is also the hit count to play to.
    // The limit of 9 ends the loop even if the stage does not stop at its goal.
    while (!game.Track().dead && bags.size() < 9) {
        bags.push_back(game.Track().bag);
        TrackBot(game).PlayUntil(std::ssize(bags));
    }
    EXPECT_THAT(bags, ElementsAre(5, 1, 3, 1, 5));
    EXPECT_EQ(Profile().NEWBIE_CURRENT_STAGE(), 2);
    EXPECT_EQ(Profile().COIN(), 70);
    EXPECT_EQ(Profile().TOTAL_HIT(), 0);
    EXPECT_THAT(game.EventNames("analytics"), Contains("NEWBIE_STAGE_CLEAR_2"));
    game.Click("popup.ok");
    EXPECT_EQ(game.Track().type, SC_PlayController::PLAY_TYPE_0_MAIN_NO_PLAY);
}

TEST(NewbieStage, TheLastLeadsToTheShop) {
    Game game = StartedNewbieStage(3);
    TrackBot(game).PlayUntil(20);
    EXPECT_EQ(game.Track().hits, 10);
    EXPECT_EQ(Profile().COIN(), 150);
    EXPECT_FALSE(DB_Place::isPlaceUpgradeable);
    EXPECT_EQ(Profile().TOTAL_HIT(), 0);
    game.Click("popup.ok");
    game.Wait(1);
    EXPECT_EQ(UI_Controller::Ins()->iMenu_Current, UI_Controller::MENU_SHOP);
    EXPECT_EQ(game.ProfileInt("FIRST_GIFT_BOX"), 1);
    EXPECT_EQ(Profile().PLAYING_TOTAL_COUNT_NORMAL(), 1);
}

TEST(Tutorial, DrainsOnlyInThePassionLesson) {
    Game game = AtMainMenu();
    UI_Controller::Ins()->DO_Playing_Start_Normal_Option(SC_PlayController::kTutorialMode);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
    game.Wait(3);
    EXPECT_EQ(game.Track().passion, 1);

    SC_PlayController::Ins()->PLAY_MODE = SC_PlayController::kPassionLessonMode;
    // A full bar outlasts 3.9 s and is empty by 4.1 s. The same mode change leaves the number of
    // plays at 10, so this death is not counted.
    game.Wait(3.9);
    EXPECT_FALSE(game.Track().dead);
    game.Wait(0.2);
    EXPECT_TRUE(game.Track().dead);
    EXPECT_EQ(Profile().PLAYING_TOTAL_COUNT_NORMAL(), 10);
}
