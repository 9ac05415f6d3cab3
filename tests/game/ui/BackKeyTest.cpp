/*
 * Presses Escape in a running game and checks what goes away. A table of roads into pages and
 * windows drives one parameterised test, while single tests cover the result board, the key's
 * rest, popups with pending answers and the title. The checks ask which named buttons can be
 * tapped or read the static popup count. Waits stand between presses because a press that follows
 * another too soon is not taken.
 */
#include "game/frame/KeloConfig.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PopUp.h"
#include "support/Game.h"

namespace {

// One way from the main menu into a page or window, and the way back. The length of
// after_each_back is also the number of presses.
struct Road {
    const char* name;
    std::vector<const char*> clicks;
    std::vector<const char*> after_each_back;  // a button that can be tapped only now
    Edition edition = Edition::kPaid;
};

// On the menu itself the first press brings the question to quit, the second closes it and the
// third brings it again. Language needs three presses: the language list, then the settings, then
// the player page.
const Road kRoads[] = {
    {"Menu", {}, {"popup.ok", "menu.start", "popup.ok"}},
    {"PlayerPage", {"tab.player"}, {"menu.start"}},
    {"Collection", {"tab.collection"}, {"menu.start"}},
    {"Shop", {"tab.shop"}, {"menu.start"}},
    {"Language",
     {"tab.player", "status.settings", "settings.language"},
     {"settings.close", "player.achievements", "menu.start"}},
    {"Rankings", {"status.ranking"}, {"menu.start"}},
    {"CoinBox", {"menu.coin-box"}, {"menu.start"}},
    {"Attendance", {"menu.attendance"}, {"menu.start"}},
    // Windows outside the chain stay open, and the question to quit comes above them.
    {"DailyQuests", {"menu.daily"}, {"popup.ok"}},
    {"PlaceFame", {"menu.place"}, {"popup.ok"}},
    {"Referral", {"tab.shop", "shop.friends"}, {"shop.gift", "menu.start"}},
    {"ChampionshipCoins", {"menu.champs", "champs.coins"}, {"champs.ai", "menu.start"}, Edition::kFree},
    {"Play", {"menu.start"}, {"end.retry", "menu.start"}},
    {"SettingsInAPlay", {"menu.start", "status.settings"}, {"play.punch", "end.retry"}},
};

class BackKeyRoad : public testing::TestWithParam<Road> {};

TEST_P(BackKeyRoad, ClosesOneThingAPress) {
    // The Referral road needs this count, or the shop would not offer shop.friends.
    Game game = AtMainMenu({.driver = {.edition = GetParam().edition}, .profile = {{"GACHA_RANDOM_USING_COUNT", 2}}});
    for (const char* button : GetParam().clicks) game.Click(button);
    game.Wait(4);
    for (const char* button : GetParam().after_each_back) {
        // Without this check a button that was already within reach would pass even if the press
        // did nothing.
        ASSERT_FALSE(game.CanTap(button)) << button;
        game.Press(Key::kEscape);
        game.Wait(2.5);
        ASSERT_TRUE(game.CanTap(button)) << button;
    }
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(BackKey, BackKeyRoad, testing::ValuesIn(kRoads),
                         [](const auto& road) { return road.param.name; });

// The box is opened from the board, yet the first press takes the board away and leaves the box
// up; the second closes the box.
TEST(BackKey, LeavesTheResultBoardBeforeItClosesThePlayTimeBox) {
    Game game = StartedPlay();
    KeloConfig::fDelayPlayTimeReward = static_cast<float>(KeloConfig::PLAYTIME_REWARD_COOLTIME);
    game.Miss();
    game.Click("end.play-time");
    game.Press(Key::kEscape);
    EXPECT_EQ(game.Track().type, 0);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("play-time.get"));
    game.Press(Key::kEscape);
    EXPECT_TRUE(game.CanTap("menu.start"));
}

TEST(BackKey, RestsAfterAPressAndWhileTheGameWaits) {
    Game game = AtMainMenu();
    const std::pair<const char*, std::function<void(bool)>> kWaits[] = {
        {"touch block", [](bool on) { Ui().SetTouchBlock(on ? 9 : 0, 0); }},
        {"trainer", [](bool on) { Ui().SetTouchBlock_Trainer(on); }},
        {"spinner", [](bool on) { on ? Ui().ShowProgressBar() : Ui().DismissProgressBar(); }},
        {"server", [](bool on) { on ? Ui().ShowProgressBar_Server() : Ui().DismissProgressBar_Server(); }},
        {"ranking", [](bool on) { on ? Ui().ShowProgressBar_Ranking() : Ui().DismissProgressBar_Ranking(); }},
        {"end buttons",
         [](bool on) { on ? Ui().ShowProgressBarBottomPanel(true) : Ui().DismissProgressBarBottomPanel(true); }},
    };
    // The first press falls into the wait and the second comes 0.3 s later, while the key still
    // rests, so neither may open the question to quit.
    for (const auto& [name, wait] : kWaits) {
        wait(true);
        game.Press(Key::kEscape);
        wait(false);
        game.Wait(0.3);
        game.Press(Key::kEscape);
        EXPECT_EQ(UI_PopUp::iPopUpCnt, 0) << name;
        game.Wait(0.3);
    }
    // Another 0.3 s on, the key works again. This also shows that the loop's presses failed
    // because of the waits and the rest, not because the key was dead.
    game.Press(Key::kEscape);
    EXPECT_TRUE(game.Shows(Texts().GAME_EXIT_QUESTION));
}

// A popup's cancel may be an answer, such as "iOS" to which system a friend uses: the back key closes every popup that
// is open and answers none. A cancel that only undoes the question, as the one to quit does, it runs; and it cancels a
// wait.
TEST(BackKey, ClosesPopupsWithoutAnsweringThem) {
    Game game = AtMainMenu({.profile = {{"GACHA_RANDOM_USING_COUNT", 2}}});  // which shows the way to invite friends
    std::string answers;
    for (const char* name : {"a", "b"}) {
        UI_PopUp::MakePopUp()->showPopUp_OK_CANCEL(
            "", "", [&] { answers += "ok"; }, [&, name] { answers += name; });
    }
    game.Frames(1);
    // One press has to close both stacked popups.
    game.Press(Key::kEscape);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);

    const std::pair<const char*, std::function<void()>> kQuestions[] = {
        {"friend's system",
         [&] {
             for (const char* button : {"tab.shop", "shop.friends", "referral.invite"}) game.Click(button);
         }},
        {"rating", [] { Ui().MakePopUp_Rating(); }},
    };
    for (const auto& [name, ask] : kQuestions) {
        ask();
        game.WaitFor("popup.cancel");
        // Reading the events uses them up, so the loop below sees just what the press caused.
        game.Events();
        game.Press(Key::kEscape);
        game.Wait(1);
        EXPECT_EQ(UI_PopUp::iPopUpCnt, 0) << name;
        for (const Json& event : game.Events()) {
            EXPECT_NE(event["kind"].AsText(), "share") << name;
            EXPECT_NE(event["kind"].AsText(), "open") << name;
        }
    }
    EXPECT_EQ(answers, "");
    // The press closed the popup but not the referral window beneath it.
    game.Click("referral.close");
    game.Click("tab.play");

    // Each round opens the question and closes it again. The second round fails if closing skipped
    // the cancel that undoes the question.
    for (int question = 0; question < 2; ++question) {
        game.Wait(0.6);
        game.Press(Key::kEscape);
        game.Wait(0.6);
        EXPECT_TRUE(game.Shows(Texts().GAME_EXIT_QUESTION)) << "asked again once the first is gone";
        game.Press(Key::kEscape);
        EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
    }

    Ui().ShowProgressbar_Champs("Searching", [&] { answers += "c"; });
    game.Wait(0.6);
    game.Press(Key::kEscape);
    EXPECT_EQ(answers, "c");
    EXPECT_TRUE(game.CanTap("menu.start"));
}

// After two presses a popup must still offer its cancel, and once that is tapped the way into the
// menu must be open.
TEST(BackKey, DoesNoHarmOnTheTitle) {
    Game game;
    game.MakeVeteran();
    game.WaitFor("title.start");
    for (int press = 0; press < 2; ++press) {
        game.Press(Key::kEscape);
        game.Wait(0.6);
    }
    game.Click("popup.cancel");
    game.EnterMenu();
    EXPECT_TRUE(game.CanTap("menu.start"));
}

}  // namespace
