/*
 * Plays the guided lesson, the style tour, the manual overlays and the shop advert by pressing the
 * game's own buttons, then reads back the texts, the reachable buttons and the stored flags. The
 * helpers carry the shared steps: one follows a guide that leaves a single button open, one starts
 * a guided play, and one checks that leaving it has restored an ordinary menu. Flags in the
 * preferences and in KeloConfig are set before an overlay is asked for, since they steer which
 * guide appears and in what form.
 */
#include "Collection.h"
#include "game/collection/KeloManagerManual.h"
#include "game/collection/Overlay.h"
#include "game/collection/UIManualAnotherMode.h"
#include "game/collection/UIManualCoinBombBoxOpen.h"
#include "game/collection/UIManualStyle.h"
#include "game/collection/UI_Newbie.h"
#include "game/frame/KeloConfig.h"

namespace {

std::vector<std::string> Reachable(Game& game) {
    std::vector<std::string> names;
    for (const SeenButton& button : game.Buttons()) {
        if (button.reachable) names.push_back(button.name);
    }
    return names;
}

// The coach says this, and nothing but that button can be pressed.
void Obey(Game& game, const std::string& text, const std::string& button) {
    // The wait comes first because the two checks read the screen once, without retrying. The tap
    // comes last because it moves the guide on.
    game.WaitFor(button);
    EXPECT_THAT(game.TextOf("guide"), testing::HasSubstr(text));
    EXPECT_THAT(Reachable(game), testing::ElementsAre(button));
    game.Tap(button);
}

// Returns when a play is running and its move button can be tapped, so callers may press at once.
// A failed ASSERT leaves this helper only, not the calling test.
void StartGuidedPlay(Game& game) {
    game.Click("status.manual");
    game.Click("menu.start");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running && game.CanTap("play.move"); }));
}

void ExpectPlainMenu(Game& game) {
    game.WaitFor("tab.shop");
    EXPECT_EQ(Play().PLAY_MODE, SC_PlayController::PLAY_MODE_ORIGINAL);
    EXPECT_EQ(game.ProfileInt("PLAYING_TOTAL_COUNT_NORMAL"), 10) << "a lesson is not counted";
    EXPECT_EQ(Profile().TOTAL_HIT(), 0);
    // Back must bring up the exit question, which shows that no lesson or overlay takes the key
    // any more. Cancelling it leaves the menu usable, so a test can call this and start another
    // lesson.
    PressBack(game);
    EXPECT_EQ(game.TextOf("message"), Texts().GAME_EXIT_QUESTION);
    game.Click("popup.cancel");
}

}  // namespace

TEST(GuidedPlay, HintsLeadThroughTenHitsAndThePassionLessonToARealPlay) {
    Game game = AtMainMenu();
    StartGuidedPlay(game);
    // The hint on screen picks the key: left while the move hint shows, right otherwise. At 0.2
    // seconds a press, the limit of 80 ends a stuck lesson after 16 seconds.
    for (int presses = 0; game.Track().hits < 10; ++presses) {
        ASSERT_LT(presses, 80);
        game.Press(game.Shows(Texts().MANUAL_BUTTON_MOVE) ? Key::kLeft : Key::kRight);
        game.Wait(0.2);
    }
    EXPECT_TRUE(game.Shows(Texts().MANUAL_PASSION_GAUGE));
    game.PressButtons("MPMP");
    EXPECT_FALSE(game.Track().dead) << "the real buttons are out of reach";

    game.WaitFor("guide.complete", 30);
    EXPECT_TRUE(game.Shows(Texts().MANUAL_RAPID_HIT));
    EXPECT_FALSE(game.CanTap("end.retry"));
    game.Tap("guide.complete");
    // The same start button that opened the lesson now has to open a play that is not practice.
    Obey(game, "real deal", "menu.start");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
    EXPECT_FALSE(Play().IsPractice());
}

TEST(GuidedPlay, AWrongPressIsExplainedAndNotCarriedOut) {
    Game game = AtMainMenu();
    StartGuidedPlay(game);
    // Reading events also removes them, so this clears the earlier ones and the vibration count
    // below covers the miss alone.
    game.Events();
    game.Miss();
    EXPECT_THAT(game.TextOf("toast"), testing::HasSubstr("you will lose. ● Please press"));
    EXPECT_THAT(game.EventNames("vibration"), testing::SizeIs(1));

    // With this set to 1 the explanation moves from a toast to a popup, with a line break in place
    // of the space, and the miss no longer vibrates.
    KeloConfig::TUTORIAL_CONTROL_GUIDE = 1;
    game.Miss();
    EXPECT_THAT(game.TextOf("message"), testing::HasSubstr("you will lose.\n● Please press"));
    EXPECT_THAT(game.EventNames("vibration"), testing::IsEmpty());
    EXPECT_FALSE(game.Track().dead);

    // The popup has to go first, so that the message read next is the answer to the settings
    // button.
    game.Click("popup.ok");
    game.Tap("status.settings");
    EXPECT_EQ(game.TextOf("message"), Texts().TUTORIAL_LOCK_TOP_PANEL);
}

// Tries three exits in one game: giving up before the play starts, giving up after two hits, and
// the back key. The menu is checked after each, so a leftover from one exit would also upset the
// next.
TEST(GuidedPlay, EveryWayOutLeavesAPlainMenu) {
    Game game = AtMainMenu();
    game.Click("status.manual");
    game.Click("guide.give-up");
    ExpectPlainMenu(game);

    StartGuidedPlay(game);
    game.ScoreHits(2);
    game.Click("guide.give-up");
    game.Wait(2);
    ExpectPlainMenu(game);

    StartGuidedPlay(game);
    PressBack(game);
    // Refusing the back key's question must leave the lesson running; only the second time is it
    // accepted.
    game.Click("popup.cancel");
    EXPECT_TRUE(game.Track().running);
    PressBack(game);
    game.Click("popup.ok");
    ExpectPlainMenu(game);
}

TEST(GuidedPlay, IsNotDisplacedByTheRatingPrompt) {
    Game game = AtMainMenu({.profile = {{"HIT_TOP", 100}, {"GAME_REVIEW", 0}, {"GAME_RUN_COUNT", 20}}});
    Profile().CURRENT_PLAY_COUNT = 100;
    StartGuidedPlay(game);
    game.Click("guide.give-up");
    // This ordinary start is the control: it brings up the prompt under the same profile, so the
    // prompt's absence from the guided start was not for want of its conditions.
    game.Click("menu.start");
    EXPECT_EQ(game.TextOf("message"), Texts().PLEASE_RATING_FOR_ME_P1) << "it was due all along";
}

TEST(Overlays, TheTourCanHandOverToTheCoinBoxAndNeitherComesAgain) {
    // Zero marks both guides as not yet shown. The end of the test expects 1 for both, and a
    // further request for the coin box guide opens nothing.
    Game game = AtMainMenu(
        {.prefs = {{"MANUAL_FIRST_IN_STYLE", 0}, {"MANUAL_TIME_EVENT_BOX_OPEN", 0}}, .profile = {{"HIT_TOP", 30}}});
    KeloConfig::TUTORIAL_FLAG_V3 = 1;
    for (const char* button : {"tab.collection", "collection.bags", "collection.hits", "collection.places"})
        game.Click(button);
    EXPECT_EQ(game.TextOf("guide"), Texts().MANUAL_STYLE_COLLECTION_4);
    EXPECT_EQ(Ui().iTab_Style, UI_Controller::TAB_STYLE_PLACE);
    game.Click("tour.next");
    game.Click("popup.ok");
    Obey(game, "play screen", "tab.play");
    Obey(game, "Open up the explosive", "menu.coin-box");

    KeloManagerManual::Ins()->ShowManual_TimeEventBox();
    EXPECT_FALSE(Scene::Find<UIManualCoinBombBoxOpen>());
    EXPECT_EQ(Prefs::GetInt("MANUAL_FIRST_IN_STYLE"), 1);
    EXPECT_EQ(Prefs::GetInt("MANUAL_TIME_EVENT_BOX_OPEN"), 1);
}

TEST(Overlays, TheAttendanceGuideOpensItsPanel) {
    Game game = AtMainMenu();
    // The handle tests false once its node is gone, which is how the last check knows that the
    // guide closed itself.
    const Handle<Node> guide = OpenOverlay("UI_Manual_ATTENDANCE_OPEN");
    Obey(game, "Golden Clock", "menu.attendance");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(Texts().ATTENDANCE_TITLE); }));
    EXPECT_FALSE(guide);
}

TEST(Overlays, TheJabJabGuideStartsAPlayAndLetsItBePlayed) {
    Game game = AtMainMenu({.prefs = {{"MANUAL_ANOTHER_MODE", 0}}});
    KeloManagerManual::Ins()->ShowManual_JabJab();
    Obey(game, "various punch competitions", "menu.mode-next");
    Obey(game, "Start button", "menu.start");
    game.WaitFor("play.punch");
    EXPECT_EQ(game.Track().mode, SC_PlayController::PLAY_MODE_JABJAB);
    EXPECT_TRUE(game.Shows("Punch left"));

    game.Wait(5);
    KeloManagerManual::Ins()->ShowManual_JabJab();
    EXPECT_FALSE(Scene::Find<UIManualAnotherMode>());
}

TEST(Overlays, TheAdvertOffersTheNextCoinCard) {
    Game game = AtMainMenu({.driver = {.edition = Edition::kFree}});
    // Opens a fresh advert and gives it two frames to fill in its text. The caller closes it with
    // a button before asking for the next.
    const auto advert = [&] {
        OpenOverlay("UI_Manual_SHOP_BENEFIT", {kLargeOverlayScale, kLargeOverlayScale});
        game.Frames(2);
        return game.TextOf("guide");
    };
    EXPECT_EQ(advert(), "● " + Texts().SHOP_AD_FREE_TEXT + "\n\n● " + Texts().SHOP_EXPLANATION_DOUEBLE_COIN);
    game.Click("advert.back");
    // The quadruple card alone moves the offer on to the octuple one, although this test never
    // grants the double card. Once the octuple is owned there is nothing further to offer.
    Profile().SetINFINITY_QUADRUPLE_COIN(1);
    EXPECT_THAT(advert(), testing::EndsWith(Texts().SHOP_EXPLANATION_OCTUPLE_COIN));
    game.Click("advert.ok");
    EXPECT_EQ(Ui().iMenu_Current, UI_Controller::MENU_SHOP);
    Profile().SetINFINITY_OCTUPLE_COIN(1);
    EXPECT_EQ(advert(), "");
}
