// From the menu through a play to the result board, and the ways on from there.

#include "../services/Services.h"
#include "game/data/DB_Place.h"
#include "game/frame/KeloConfig.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_ContinueCounter.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"
#include "support/Game.h"
#include "support/TrackBot.h"

namespace {

using testing::ElementsAre;

// A failed assertion leaves just this helper, and the calling test runs on.
void AwaitPlay(Game& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
}

// Waits for the retry button, so it suits plays whose board shows it straight away. Where a revive
// offer comes first, the tests press the key and wait for the offer's own buttons.
void GiveUp(Game& game) {
    game.Click("play.give-up");
    game.WaitFor("end.retry");
}

// Shows the board of a play of that many hits, without playing them.
void EndWith(Game& game, int hits) {
    // The hits must be set before the play ends, as the board is built from them. The single frame
    // lets the board's state settle without running its timers far.
    Profile().SetHIT_CURRENT(hits);
    Ui().DO_Playing_Die(1);
    game.Frames(1);
}

// A mode, its title on screen and the profile key that must hold 5 after the test. For mode 4 this
// is TOTAL_HIT, as HIT_TOP is already raised to 100 to unlock that mode.
struct ModeCase {
    int mode;
    const char* name;
    const char* record_key;
};

class EachMode : public testing::TestWithParam<ModeCase> {};

// Goes through a whole session by key: choose the mode, play to 3 hits, continue to 5, retry,
// leave and quit. A second game on the same data folder then has to find the record and the mode
// again.
TEST_P(EachMode, IsPlayedByKeysFromTheTitleToTheQuitAndRememberedAfterARestart) {
    const ModeCase mode = GetParam();
    TempFolder data;
    // No grade-up gets in the way: the place has all its fame.
    const PrefValues unlocked = {{"COLLECTION_PLACE_01", std::string("8")},
                                 {"HIT_TOP", mode.mode == 4 ? 100 : 0},
                                 {"MODE_JABJAB_HIT_TOP_V3", mode.mode == 3 ? 30 : 0}};
    // The first game must be over before the second opens the folder, so it runs and quits on its
    // own.
    RunInChild([&] {
        Game game = AtMainMenu({.driver = {.data = data.Path()}, .profile = unlocked});
        // Mode 1 is selected at the start, so mode 4 takes three presses.
        for (int step = 1; step < mode.mode; ++step) game.Press(Key::kRight);
        game.Press(Key::kEnter);
        AwaitPlay(game);
        EXPECT_EQ(game.TextOf("mode"), mode.name);
        if (mode.mode != 3) game.Wait(1);  // too late for the rapid hit
        ASSERT_TRUE(TrackBot(game).PlayUntil(3));
        EXPECT_EQ(game.TextOf("hits"), "HITS  3");
        game.Press(Key::kEscape);
        game.WaitFor("end.continue");
        EXPECT_EQ(game.TextOf("figure"), "3");

        // On the board Up continues the play and Enter starts a new one.
        game.Press(Key::kUp);
        AwaitPlay(game);
        ASSERT_TRUE(TrackBot(game).PlayUntil(5));
        GiveUp(game);
        EXPECT_EQ(game.TextOf("figure"), "5");
        EXPECT_FALSE(game.FindButton("end.continue")) << "one continue a play";

        game.Press(Key::kEnter);
        AwaitPlay(game);
        // A retry starts from no hits, whereas the continue went on from 3.
        EXPECT_EQ(game.TextOf("hits"), "HITS  0");
        GiveUp(game);
        // The new play has its own continue, although the last one used its up.
        EXPECT_TRUE(game.CanTap("end.continue"));

        game.Click("end.leave");
        game.WaitFor("menu.start");
        game.Wait(1);  // the back key rests after giving up
        game.Press(Key::kEscape);
        game.WaitFor("popup.ok");
        game.Press(Key::kEnter);
        game.Wait(1);
        EXPECT_TRUE(game.Exited());
    });

    // No profile is passed this time, so what is read below can come from the data folder alone.
    Game again = AtMainMenu({.driver = {.data = data.Path()}});
    // The first play ends at 5 hits, 3 before the continue and 2 after, and the retry adds none,
    // so a best score and a running total both give 5.
    EXPECT_EQ(again.ProfileInt(mode.record_key), 5);
    EXPECT_EQ(again.TextOf("mode name"), mode.name);
}

INSTANTIATE_TEST_SUITE_P(PlayFlow, EachMode,
                         testing::Values(ModeCase{1, "Brakko Mode", "HIT_TOP"},
                                         ModeCase{2, "JABJAB MODE", "MODE_JABJAB_HIT_TOP_V3"},
                                         ModeCase{3, "ASSAULT MODE", "MODE_ASSULT_HIT_TOP_V3"},
                                         ModeCase{4, "100 PUNCHES MODE", "TOTAL_HIT"}));

// A punch during the countdown neither starts the play nor loses it. Giving up must also cancel
// the countdown, or the play would begin behind the board during the 3 s wait.
TEST(PlayFlow, TheButtonsWaitForTheCountdownAndGivingUpStopsIt) {
    Game game = AtMainMenu();
    game.Click("menu.start");
    game.Click("play.punch");
    EXPECT_FALSE(game.Track().running);
    EXPECT_FALSE(game.Track().dead);
    game.Tap("play.give-up");
    game.Wait(3);
    EXPECT_FALSE(game.Track().running);
    EXPECT_TRUE(game.CanTap("end.retry"));
}

TEST(PlayFlow, TheMoveArrowPointsAtTheBag) {
    Game game = StartedPlay({.bags = {5, 1}});
    // The arrow is turned round by a negative horizontal scale.
    const auto points_left = [] { return Ui().Sprite_ButtonMoveIcon->GetNode().scale.x < 0; };
    EXPECT_FALSE(points_left());
    game.PressSlowly("MP");
    EXPECT_TRUE(points_left());
}

TEST(PlayFlow, RandomItemsAreDrawnFromThoseOwnedEvenFromABrokenCollection) {
    Game game = AtMainMenu({.prefs = {{"SETTING_STYLE_RANDOM_CHARACTER", 1},
                                      {"SETTING_STYLE_RANDOM_SANDBAG", 1},
                                      {"SETTING_STYLE_RANDOM_HIT", 1},
                                      {"SETTING_STYLE_RANDOM_PLACE", 1}}});
    Profile().COLLECTION_CHARACTER_01 = "";
    // Each digit belongs to one item by its position, and any digit but 0 means owned. Here
    // positions 2 and 6 are owned, and in the place string below position 1.
    Profile().COLLECTION_SANDBAG_01 = "0010001";
    Profile().COLLECTION_HIT_01 = "000";
    Profile().COLLECTION_PLACE_01 = "05";
    std::set<int> bags;
    // With two bags drawn evenly, 20 draws miss one of them about once in 500,000 runs.
    for (int draw = 0; draw < 20; ++draw) {
        Ui().SetRandom_CollectionPlay();
        bags.insert(game.ProfileInt("CURRENT_SANDBAG_INDEX"));
    }
    EXPECT_EQ(bags, (std::set{2, 6}));
    // With no item owned, the draw falls back to the first.
    EXPECT_EQ(Profile().CURRENT_HIT_INDEX, 0);
    EXPECT_EQ(Profile().CURRENT_PLACE_INDEX, 1);
}

// The end of a play can be reported after the player has gone home. It must not bring the board up
// over the menu.
TEST(PlayFlow, AResultThatArrivesOnTheMenuIsDropped) {
    Game game = StartedPlay();
    Ui().DO_Playing_Back_To_Main();
    game.Wait(1);
    Ui().DO_Playing_Die(2);
    game.Wait(0.5);
    EXPECT_EQ(Ui().iTab_Play, UI_Controller::TAB_PLAY_MAIN);
    EXPECT_FALSE(Ui().UI_PLAY_TAB_PLAYING_DIE_TOP->IsActive());
    EXPECT_TRUE(game.CanTap("menu.start"));
}

// A key holds one button of the board while a finger takes the player home; the key is let go as the board slides away.
TEST(PlayFlow, AButtonOfTheBoardLetGoOnTheWayHomeDoesNothing) {
    Game game = StartedPlay();
    // Enter is held on retry and Up on continue, the two buttons that would start a play.
    for (const Key held : {Key::kEnter, Key::kUp}) {
        // The first round begins in a running play; the second has to start one from the menu.
        if (!game.Track().running) game.StartPlay();
        GiveUp(game);
        game.KeyDown(held);
        game.Tap("end.leave");
        game.KeyUp(held);
        game.Wait(3);
        EXPECT_FALSE(game.Track().running) << "let go: " << static_cast<int>(held);
        EXPECT_EQ(Ui().iTab_Play, UI_Controller::TAB_PLAY_MAIN);
        EXPECT_TRUE(game.CanTap("menu.start"));
    }
}

// The play menu slides away under a finger or the Enter key; a play started then would run behind the Collection.
TEST(PlayFlow, StartsNoPlayFromAMenuThatIsLeaving) {
    Game game = AtMainMenu();
    for (const bool by_key : {true, false}) {
        game.Tap("tab.collection");
        // Makes sure the case is real: the start button can still be tapped while the menu slides
        // away.
        ASSERT_TRUE(game.CanTap("menu.start"));
        by_key ? game.Press(Key::kEnter) : game.Tap("menu.start");
        game.Wait(2);
        EXPECT_FALSE(game.Track().running) << (by_key ? "by key" : "by touch");
        // MENU_STYLE is the Collection's page, so the tap on the tab won.
        EXPECT_EQ(Ui().iMenu_Current, UI_Controller::MENU_STYLE);
        game.Click("tab.play");
        game.WaitFor("menu.start");
    }
}

// The streak of 3 is set to 0 as the match starts and kept aside in a second field, so leaving in
// the middle cannot save it. The match borrows the play mode, and going home has to give mode 2
// back.
TEST(PlayFlow, AMatchStakesTheStreakOffersNoContinueAndGivesTheModeBack) {
    Game game = AtMainMenu({.profile = {{"PLAY_MODE", 2}, {"CHAMPS_WINNING_STREAK", 3}}});
    Play().PLAY_MODE = SC_PlayController::PLAY_MODE_CHAMPS;
    // Mode, type and opponent are set before the two start calls, in place of the menus that lead
    // to a match.
    Play().SetPlayType(SC_PlayController::PLAY_TYPE_2_CHAMPS_AI);
    Play().InitChampsOpponentAIPlayerSetting(0, 2, 0, "Rival", 0, 0, 0, 0, 0, 0, true, 1000, {});
    Ui().StartPlayingGame_Init();
    Ui().StartPlayingGame();
    EXPECT_EQ(game.ProfileInt("TOTAL_CHAMPS_MATCH"), 1);
    EXPECT_EQ(game.ProfileInt("CHAMPS_WINNING_STREAK"), 0);
    EXPECT_EQ(Profile().TOTAL_CHAMPS_WINNING_STREAK_BEFORE_WIN_CHECK, 3);

    game.Click("play.give-up");
    // Waits until the retry button is there, then a second more, so that a late continue or leave
    // button would be noticed.
    ASSERT_TRUE(game.WaitUntil([&] { return game.FindButton("end.retry").has_value(); }));
    game.Wait(1);
    EXPECT_FALSE(game.FindButton("end.continue"));
    EXPECT_FALSE(game.FindButton("end.leave"));
    Ui().DO_Playing_Back_To_Main();
    EXPECT_EQ(game.Track().mode, 2);
}

TEST(PlayFlow, IsReportedStepByStepAndItsFirstTimeOnce) {
    Game game = AtMainMenu({.profile = {{"PLAY_MODE", 2}}});
    // Reads and uses up the events, so each check covers what happened since the one before. The
    // number after a step is the mode.
    const auto reported = [&] {
        std::vector<std::string> steps;
        for (const Json& event : game.Events()) {
            const std::string name = event["name"].AsText();
            if (name == "SINGLE_PLAY") steps.push_back(event["parameter"].AsText() + " " + event["value"].AsText());
            if (name.starts_with("NEWBIE_FIRST")) steps.push_back(name);
        }
        return steps;
    };
    game.StartPlay();
    // The first play from the menu reports RESTART without START; a retry from the board reports
    // both.
    EXPECT_THAT(reported(), ElementsAre("NEWBIE_FIRST_REALPLAY_JABJAB", "RESTART 2"));
    GiveUp(game);
    game.Click("end.continue");
    EXPECT_THAT(reported(), ElementsAre("CONTINUE 2"));
    GiveUp(game);
    game.Click("end.retry");
    EXPECT_THAT(reported(), ElementsAre("START 2", "RESTART 2"));

    GiveUp(game);
    game.Click("end.leave");
    // With this field back at its starting value, the report of the first play has to be held back
    // by something that lasts longer than the field.
    Ui().iFlagAnalytics_FirstRealPlay_JabJab = -1;  // as in the next run
    game.StartPlay();
    EXPECT_THAT(reported(), ElementsAre("RESTART 2"));
}

// Down declines the offer and Enter accepts it. The first play is declined and goes to the board;
// the second is accepted, goes on after the video from 31 to 33 hits and gets no second offer.
TEST(FreeEdition, IsPlayedByKeysThroughBothAnswersToTheReviveOffer) {
    Game game(FreeEdition({{"COLLECTION_PLACE_01", std::string("8")}}));
    game.MakeVeteran();
    const auto press_for = [&](const char* button, Key key) {
        game.WaitFor(button);
        game.Press(key);
    };
    // Does not wait for the retry button, because the revive offer comes first after 31 hits.
    const auto play_and_give_up = [&](int hits) {
        AwaitPlay(game);
        ASSERT_TRUE(TrackBot(game).PlayUntil(hits));
        game.Press(Key::kEscape);
    };
    press_for("title.start", Key::kEnter);
    press_for("menu.start", Key::kEnter);
    play_and_give_up(31);
    press_for("revive.decline", Key::kDown);
    press_for("end.retry", Key::kEnter);

    play_and_give_up(31);
    press_for("revive.accept", Key::kEnter);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Reward earned!"); }));
    // Enter closes the video here, and the play goes on.
    game.Press(Key::kEnter);
    play_and_give_up(33);
    game.WaitFor("end.retry");
    EXPECT_EQ(game.TextOf("figure"), "33");
    EXPECT_FALSE(game.FindButton("end.continue")) << "one continue a play";
    game.Wait(2);
    game.Press(Key::kEscape);
    game.WaitFor("menu.start");
}

// Both ends come after the same shift of the clock; what differs is the flag, set for the first
// alone. The grade-up takes the ad's turn and the next end gets it.
TEST(FreeEdition, AsksForAnInterstitialAfterAPlayUnlessThePlaceGradesUp) {
    Game game = StartedPlay(FreeEdition({{"PLAYING_TOTAL_COUNT_NORMAL", 25}}));
    game.ShiftClock(1000);
    DB_Place::isPlaceUpgradeable = true;
    EndWith(game, 10);
    game.Wait(1);
    EXPECT_FALSE(game.FindButton("ad.close"));

    EndWith(game, 10);
    game.WaitFor("ad.close");
}

TEST(FreeEdition, PaysTheCoinAdByTheBestCardAndOnlyOnce) {
    Game game = StartedPlay(FreeEdition({{"INFINITY_QUADRUPLE_COIN", 1}}));
    GiveUp(game);
    // Read after giving up, so the play's own earnings do not count towards the 120.
    const int coins = Profile().COIN();
    game.Click("end.coin-ad");
    WatchVideo(game);
    EXPECT_EQ(Profile().COIN(), coins + 120);
    EXPECT_FALSE(game.FindButton("end.coin-ad"));

    game.Click("end.retry");
    GiveUp(game);
    // The handler is called directly because the button may be gone. It must refuse too, even
    // after a new play.
    Ui().PRESS_BUTTON_AD_GET_COIN();
    game.Wait(1);
    EXPECT_FALSE(game.FindButton("ad.close"));
}

// The player owns the ad-free card, and the rows with an offer show that this does not take the
// rewarded continue away.
TEST(ContinueOffer, ByAdIsForPlaysWorthSaving) {
    Game game = StartedPlay({.driver = {.edition = Edition::kFree},
                             .profile = {{"INFINITY_AD_FREE", 1},
                                         {"HIT_TOP", 200},
                                         {"MODE_JABJAB_HIT_TOP_V3", 31},
                                         {"MODE_ASSULT_HIT_TOP_V3", 300},
                                         {"MODE_100_PLAYTIME_FAST_TOP_V3", 20.0f}}});
    // In mode 1 the line is a third of the record: 67 is the first whole number above 200 / 3. In
    // mode 3, 100 is exactly a third of 300. In mode 2 a third of 31 would be 10, yet 30 hits are
    // too few, so a floor applies. Mode 4 wants over 60 hits, fewer than 100 and a time below 30
    // s, which is 1.5 times the 20 s record.
    const struct {
        int mode, hits;
        float seconds;
        bool offered;
    } kCases[] = {{1, 66, 9, false}, {1, 67, 9, true},   {2, 30, 9, false}, {2, 31, 9, true},
                  {3, 99, 9, false}, {3, 100, 9, true},  {4, 60, 9, false}, {4, 61, 9, true},
                  {4, 99, 29, true}, {4, 99, 30, false}, {4, 100, 9, false}};
    for (const auto& play : kCases) {
        SCOPED_TRACE(testing::Message() << "mode " << play.mode << ", " << play.hits << " hits");
        Play().PLAY_MODE = play.mode;
        Profile().SetMAX_PLAYTIME_CURRENT(play.seconds);
        EndWith(game, play.hits);
        EXPECT_EQ(Ui().Button_Rewarded_AD_Continue->IsActive(), play.offered);
        // Retry takes the place of the offer, so exactly one of the two shows.
        EXPECT_EQ(Ui().Button_UI_Retry->IsActive(), !play.offered);
        EXPECT_FALSE(Ui().Button_Continue->IsActive());
        // The countdown of an offered case would otherwise run on into the next.
        Ui().uiContinueCounter->Dismiss();
        game.Wait(0.1);
    }
}

// The way to decline is held back at first and has appeared by the time the count reads 5.
TEST(ContinueOffer, CountsDownFromTenAndAnImpatientTapCountsOnce) {
    Game game = StartedPlay({.driver = {.edition = Edition::kFree}});
    game.ScoreHits(31);
    game.Miss();
    ASSERT_TRUE(game.WaitUntil([&] { return game.TextOf("count") == "10"; }));
    EXPECT_FALSE(game.FindButton("revive.decline"));
    game.WaitFor("end.continue");

    const auto& counter = *Ui().uiContinueCounter;
    const float before = counter.fCountGaugeFillTimer;
    game.TapAt({200, 300});
    game.TapAt({200, 300});
    // A tap hurries the countdown. Both taps together may take off 0.55 to 0.75, so the second
    // must add nothing.
    EXPECT_NEAR(before - counter.fCountGaugeFillTimer, 0.65, 0.1);

    game.WaitFor("revive.decline");
    EXPECT_EQ(game.TextOf("count"), "5");
    // Declining does not show the retry button at once; it follows within 2.5 s, and the continue
    // is gone for this play.
    game.Press(Key::kEscape);
    EXPECT_FALSE(game.FindButton("end.retry"));
    game.Wait(2.5);
    EXPECT_TRUE(game.FindButton("end.retry"));
    EXPECT_FALSE(game.FindButton("end.continue"));
}

// With the trainer the continue needs no ad. At 100 hits mode 4 is finished and there is nothing
// to go on with; at 99 there is.
TEST(ContinueOffer, IsFreeWithTheTrainerUnlessTheHundredAreDone) {
    Game game = StartedPlay(
        {.driver = {.edition = Edition::kFree}, .profile = {{"INFINITY_TRAINER", 1}, {"HIT_TOP", 100}}, .mode = 4});
    EndWith(game, 100);
    EXPECT_FALSE(Ui().Button_Continue->IsActive());
    EndWith(game, 99);
    game.Click("end.continue");
    EXPECT_EQ(game.TextOf("toast"), Texts().PLAY_CONTINUE);
    // Called directly, since the button is no longer there to tap; the rule of one continue a play
    // must hold in the call itself.
    Ui().DO_Playing_Continue();
    EXPECT_EQ(game.TextOf("toast"), Texts().PLAY_CONTINUE_CANNOT_MULTIPLE_TIMES);
}

// The popup has no cancel, so the back key must not lose the reward: the first place moves to
// grade 1 and 70 coins are paid.
TEST(GradeUp, IsKeptWhenItsPopupIsClosedByTheBackKey) {
    Game game = StartedPlay();
    const int coins = Profile().COIN();
    DB_Place::isPlaceUpgradeable = true;
    EndWith(game, 10);
    EXPECT_TRUE(game.Shows("1 / 7"));
    EXPECT_FALSE(game.FindButton("popup.cancel"));
    game.Press(Key::kEscape);
    EXPECT_EQ(Profile().GetPlaceUpgrade(0), 1);
    EXPECT_EQ(Profile().COIN(), coins + 70);
}

TEST(EndButtons, WaitBehindASpinnerAndAreFollowedByTheFirstTutorialsPrompts) {
    Game game = StartedPlay({.driver = {.edition = Edition::kFree},
                             .prefs = {{"MANUAL_ANOTHER_MODE", 0}},
                             .profile = {{"PLAYING_TOTAL_COUNT_NORMAL", 1}, {"USER_COIN", 250}, {"FIRST_GIFT_BOX", 0}},
                             .mode = 2});
    // The buttons wait 1 s. The checks at 0.9 s and, 0.2 s later, at 1.1 s lie on either side of
    // that moment.
    KeloConfig::PLAYING_DIE_WAIT_BUTTON_BOT = 1;
    KeloConfig::TUTORIAL_FLAG_V3 = 1;
    EndWith(game, 0);
    game.Wait(0.9);
    EXPECT_TRUE(Ui().Obj_PlayingDieProgressBar_BOT_Waiting->IsActive());
    EXPECT_FALSE(game.FindButton("end.retry"));
    game.Wait(0.2);
    EXPECT_FALSE(Ui().Obj_PlayingDieProgressBar_BOT_Waiting->IsActive());
    EXPECT_EQ(game.ProfileInt("FIRST_GIFT_BOX"), 1);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 1);
    game.Press(Key::kEscape);

    // The second end brings one popup again, but FIRST_GIFT_BOX is not counted up a second time.
    EndWith(game, 0);
    game.Wait(1.1);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 1);
    EXPECT_EQ(game.ProfileInt("FIRST_GIFT_BOX"), 1);
}

// The board is left within the 2 s wait, and the 3 s after that run past its end. Buttons that
// still appeared would lie over the shop.
TEST(EndButtons, StayAwayWhenTheBoardIsLeftWhileTheyWait) {
    Game game = StartedPlay(FreeEdition());
    KeloConfig::PLAYING_DIE_WAIT_BUTTON_BOT = 2;
    EndWith(game, 0);
    game.Click("status.coins");
    game.Wait(3);
    EXPECT_FALSE(game.FindButton("end.retry"));
    EXPECT_TRUE(game.CanTap("tab.play"));
}

// The count starts at 4, the first play makes it 5, and the retry would be the sixth start. The
// prompt comes instead and the player stays on the board.
TEST(RatingPrompt, TakesThePlaceOfTheSixthStartOfAGoodPlayer) {
    Game game = AtMainMenu({.profile = {{"GAME_REVIEW", 0}, {"HIT_TOP", 60}, {"GAME_RUN_COUNT", 1}}});
    Profile().CURRENT_PLAY_COUNT = 4;
    game.StartPlay();
    GiveUp(game);
    game.Click("end.retry");
    EXPECT_EQ(Ui().iTab_Play, UI_Controller::TAB_PLAY_PLAYING_DIE);
    EXPECT_EQ(game.ProfileInt("GAME_REVIEW"), 1);

    game.Click("popup.ok");
    game.Click("popup.ok");
    // Agreeing stores 10 at once, a value at which the prompt does not return, so the next retry
    // starts a play.
    EXPECT_EQ(game.ProfileInt("GAME_REVIEW"), 10);
    EXPECT_THAT(game.EventNames("open"), testing::SizeIs(1));
    game.Click("end.retry");
    AwaitPlay(game);
}

// After no prompt it is due at 2 starts of the game, after one at 11 and after two at 31. With 3,
// 10 or -1 stored, even 99 starts do not bring it back.
TEST(RatingPrompt, ComesBackOnlyAfterMoreStartsOfTheGame) {
    Game game = AtMainMenu({.profile = {{"MODE_JABJAB_HIT_TOP_V3", 100}}});
    const struct {
        int shown, starts;
        bool due;
    } kCases[] = {{0, 1, false}, {0, 2, true},   {1, 10, false},  {1, 11, true},  {2, 30, false},
                  {2, 31, true}, {3, 99, false}, {10, 99, false}, {-1, 99, false}};
    Profile().CURRENT_PLAY_COUNT = 5;
    for (const auto& [shown, starts, due] : kCases) {
        Profile().SetGAME_REVIEW(shown);
        Profile().SetGAME_RUN_COUNT(starts);
        // A prompt shown once blocks others for the rest of the run, so each case has to clear the
        // mark first.
        Ui().isShowUpRatingPlease = false;
        EXPECT_EQ(Ui().CheckReviewPopUp(), due) << shown << " shown, " << starts << " starts";
        EXPECT_FALSE(Ui().CheckReviewPopUp()) << "once a run";
    }
}

}  // namespace
