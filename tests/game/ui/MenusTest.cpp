// The title, the main menus and the pages around them.

#include "game/data/DB_Character.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloConfig.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_MenuMain.h"
#include "game/ui/UI_Title.h"
#include "platform/Layout.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The sign-in service never answers here. The first start leaves the player at the login message,
// and the second brings up the guest button as a way past it.
TEST(Title, OffersTheLoginButtonsAfterTwoAttemptsInVain) {
    Game game({.driver = {.edition = Edition::kFree}, .prefs = {{"GUEST_IDNEWBIE_STAGE", 3}}});
    game.MakeVeteran();
    game.SetService("sign-in", "silent");
    game.Click("title.start");
    EXPECT_EQ(game.TextOf("version"), "v" + OS_Support::GetGameVersion());
    game.Wait(4.5);
    EXPECT_TRUE(game.Shows(Texts().LOGGINING_GAME_SERVER));
    game.Click("title.start");
    game.Click("title.guest");
    game.Click("popup.ok");
    game.Click("attendance.close");
    game.WaitFor("menu.start");
    EXPECT_EQ(UI_Title::Ins(), nullptr);
    // The free edition has its own left frame, and the paid one's is not even created.
    EXPECT_TRUE(Ui().Obj_Frame_Left_Free->IsShown());
    EXPECT_FALSE(Ui().Obj_Frame_Left_Charge);

    // A guest reaches the menu but is refused the ranking.
    game.Click("status.ranking");
    EXPECT_TRUE(game.Shows(Texts().GPGS_GUEST_LOGIN_DONT_USE_FUNCTION));
}

// The first three taps miss the corner that opens the sequence, so they count for nothing. The
// full round while published gives no ID, but its first three corners stay counted: the last
// corner alone completes it once the flag is off.
TEST(Title, TheDeveloperCornersWorkOnlyInOrderAndUnpublished) {
    Game game({.prefs = {{"BEFORE_LOGIN_STATE", 1}, {"RANDOM_ID", std::string("123")}}});
    game.WaitFor("title.guest");
    OS_Support::PUBLISHED = false;
    for (const Vec2 corner : {Vec2{1240, 40}, {1240, 680}, {40, 680}}) game.TapAt(corner);
    OS_Support::PUBLISHED = true;
    for (const Vec2 corner : {Vec2{40, 40}, {1240, 40}, {1240, 680}, {40, 680}}) game.TapAt(corner);
    EXPECT_EQ(OS_Support::GPGS_ID, "");
    OS_Support::PUBLISHED = false;
    game.TapAt({40, 680});
    // The ID ends in the RANDOM_ID given above.
    EXPECT_EQ(OS_Support::GPGS_ID, "DEV_TEST_ID_123");
}

// One moment and one way to press start. A press at 0.1 s meets the opening block, one at 2 s
// meets none, and one at 3.2 s falls inside the check, which runs from 3 to 4.5 s.
struct StartPress {
    const char* name;
    double at;  // seconds after the launch
    bool by_key;
};

// The title blocks touches for its first half second, and the reminders' availability check for 1.5 s from 3 s on.
const StartPress kStartPresses[] = {{"WhileTheTitleOpens", 0.1, false},
                                    {"Free", 2, false},
                                    {"DuringTheCheck", 3.2, false},
                                    {"EnterDuringTheCheck", 3.2, true}};

class FirstStart : public testing::TestWithParam<StartPress> {};

// A press during a block must be held back and carried out later, without the message that touches
// are blocked. Pressing twice shows that an impatient player starts the game once.
TEST_P(FirstStart, IsKeptUntilTouchesAreFreeAndActsOnce) {
    Game game;
    game.Wait(GetParam().at);
    ASSERT_TRUE(game.FindButton("title.start"));
    game.Events();
    for (int press = 0; press < 2; ++press) GetParam().by_key ? game.Press(Key::kEnter) : game.Tap("title.start");
    EXPECT_FALSE(game.Shows(Texts().TOUCH_BLOCK_CANNOT_CONTROL));
    // Covers the longest hold: a press at 3.2 s waits 1.3 s for the check to end at 4.5 s.
    game.Wait(2);
    std::vector<std::string> started;  // the press's own vibration and the start's punch
    for (const Json& event : game.Events()) started.push_back(event["name"].AsText());
    EXPECT_THAT(started, IsSupersetOf({"light", "sound_punch_1"}));
    // A second kept press would be carried out in this stretch and vibrate again.
    game.Wait(3);
    EXPECT_THAT(game.EventNames("vibration"), testing::Not(testing::Contains("light")));
    EXPECT_TRUE(DB_PlayerGameData::InitFinished);
}

INSTANTIATE_TEST_SUITE_P(Title, FirstStart, testing::ValuesIn(kStartPresses),
                         [](const auto& info) { return info.param.name; });

// A player who has yet to choose how to sign in meets the same first half second: a tap on the guest's button, or
// Enter for the sign-in.
class FirstLogin : public testing::TestWithParam<bool> {};

TEST_P(FirstLogin, IsKeptWhileTheTitleOpens) {
    const bool by_key = GetParam();
    Game game({.prefs = {{"BEFORE_LOGIN_STATE", 1}}});
    game.Wait(0.1);
    ASSERT_TRUE(game.FindButton("title.guest"));
    by_key ? game.Press(Key::kEnter) : game.Tap("title.guest");
    EXPECT_FALSE(game.Shows(Texts().TOUCH_BLOCK_CANNOT_CONTROL));
    // Each way has its own sign of success: Enter signs in and the player's data gets loaded,
    // while the guest button first asks for confirmation.
    const auto answered = [&] {
        return by_key ? DB_PlayerGameData::InitFinished : game.Shows(Texts().GPGS_GUEST_DO_YOU_WANT);
    };
    EXPECT_TRUE(game.WaitUntil(answered));
}

INSTANTIATE_TEST_SUITE_P(Title, FirstLogin, testing::Bool(),
                         [](const auto& info) { return info.param ? "SignInByKey" : "GuestByTouch"; });

// Both records are one short of what unlocks a mode: 99 of 100 hits and 29 of 30. Stepping back
// from the first mode wraps to the fourth, then reaches the third.
TEST(ModeSelector, WrapsRoundAndRefusesALockedMode) {
    Game game = AtMainMenu({.profile = {{"HIT_TOP", 99}, {"MODE_JABJAB_HIT_TOP_V3", 29}}});
    for (const auto& [number, condition] : {std::pair{"4 / 4", Texts().PLAY_MODE_UNLOCK_CONDITION_100HIT_V2},
                                            {"3 / 4", Texts().PLAY_MODE_UNLOCK_CONDITION_100HIT}}) {
        game.Click("menu.mode-previous");
        EXPECT_EQ(game.TextOf("mode number"), number);
        game.Click("menu.start");
        EXPECT_EQ(game.TextOf("message"), condition);
        game.Click("popup.ok");
    }
    // The ranking button follows the mode on show, even a locked one.
    EXPECT_EQ(game.TextOf("status.ranking"), Texts().RANKING_TITLE_ASSULT);
    // From mode 3 two steps forward pass 4 and wrap to 1.
    game.Click("menu.mode-next");
    game.Click("menu.mode-next");
    EXPECT_EQ(game.ProfileInt("PLAY_MODE"), 1);
}

// During a play these buttons answer with a toast and lead nowhere; from the result board the
// coins open the shop.
TEST(StatusBar, LeadsToTheShopExceptDuringAPlay) {
    Game game = StartedPlay({.profile = {{"USER_COIN", 1234}, {"INFINITY_QUADRUPLE_COIN", 1}}});
    EXPECT_EQ(game.TextOf("status.coins"), "1234");
    EXPECT_EQ(Ui().Sprite_Statusbar_MultipleCoin->SpriteName(), "up_menu_x4_02");
    EXPECT_EQ(Ui().Sprite_Statusbar_Trainer->SpriteName(), "up_menu_unlimited_02");  // the paid edition's own
    for (const char* button : {"status.coins", "status.trainer", "status.coin-card", "status.manual"}) {
        game.Click(button);
        EXPECT_EQ(game.TextOf("toast"), Texts().UI_PLAY_CANNOT_USE_PLAY_MODE) << button;
        // All four toasts have the same text, so one left from the button before could hide a
        // missing one.
        game.Wait(2);
    }
    game.Click("play.give-up");
    game.WaitFor("end.retry");
    // Leaving by the status bar also has to put the track back to type 0, as going home does.
    game.Click("status.coins");
    game.WaitFor("tab.shop");
    EXPECT_EQ(Ui().iMenu_Current, UI_Controller::MENU_SHOP);
    EXPECT_EQ(Ui().SpriteTab_Base_Shop->SpriteName(), kYellow);
    EXPECT_EQ(game.Track().type, 0);
}

TEST(SaleBadge, ShowsTheBestDiscountLeft) {
    Game game = AtMainMenu({.driver = {.edition = Edition::kFree}});
    // The cards count is cumulative: 2 means that the double and quadruple cards are owned. At {2,
    // 0} a card's 40% wins; at {2, 3} every card is owned and the trainer's 34% is what is left;
    // at {3, 3} nothing is on sale and the badge is empty.
    const struct {
        int trainer_sale, cards;
        const char* badge;
    } kCases[] = {{1, 0, "-67%"}, {2, 0, "-40%"}, {3, 1, "-55%"}, {3, 2, "-40%"}, {2, 3, "-34%"}, {3, 3, ""}};
    for (const auto& [trainer_sale, cards, badge] : kCases) {
        KeloConfig::SHOP_SALE_RATE_TRAINER = trainer_sale;
        Profile().SetINFINITY_DOUBLE_COIN(cards >= 1);
        Profile().SetINFINITY_QUADRUPLE_COIN(cards >= 2);
        Profile().SetINFINITY_OCTUPLE_COIN(cards >= 3);
        // Changing the values does not redraw the badge, so the menu is set up again for each
        // case.
        UI_MenuMain::Ins()->Init();
        EXPECT_EQ(game.TextOf("sale rate"), badge);
    }
}

TEST(PlayerPage, ShowsTheRecordsAndNoTimeForARunNeverFinished) {
    Game game = AtMainMenu({.driver = {.account = "id:[ff0000]Red"}, .profile = {{"TOTAL_HIT", 777}}});
    game.Click("tab.player");
    game.WaitFor("player.achievements");
    // The name keeps its bracketed colour code as plain text. The dash stands for the time of a
    // run that was never finished.
    EXPECT_THAT(game.Texts(), IsSupersetOf(std::vector<std::string>{
                                  "[ff0000]Red", "50", "777", "-", "1 / " + std::to_string(DB_Character::kCount),
                                  "0 / " + std::to_string(DB_Place::kCount * DB_Place::kTopGrade)}));

    Profile().SetMODE_100_PLAYTIME_FAST_TOP(65.5f);
    // Leaving the page and coming back makes it read the new record; 65.5 s is shown as 1 minute
    // and 5.50 seconds.
    game.Click("tab.play");
    game.Click("tab.player");
    game.WaitFor("player.achievements");
    EXPECT_TRUE(game.Shows("01:05.50\""));
}

TEST(RankingPage, TurnsBySevenRanksAndStopsAtTheTop) {
    Game game = AtMainMenu();
    game.Click("status.ranking");
    // Pages start at 1, 8 and so on, and each ends six ranks later, so the first two are 1 to 7
    // and 8 to 14. Going up from 8 gives 1, and going up again stays there.
    const std::pair<const char*, int> kTurns[] = {
        {"ranking.top", 1}, {"ranking.down", 8}, {"ranking.up", 1}, {"ranking.up", 1}};
    for (const auto& [button, first] : kTurns) {
        game.Wait(3);
        game.Click(button);
        EXPECT_EQ(Ui().RANKING_START_ORDER_BASE, first);
        EXPECT_EQ(Ui().RANKING_END_ORDER_BASE, first + 6);
    }
    game.Click("ranking.close");
    game.WaitFor("menu.start");
}

TEST(Promotion, AlternatesOnThePlayScreenAndThisGameLeadsToTheRating) {
    Game game = AtMainMenu();
    EXPECT_TRUE(game.CanTap("menu.promotion-right"));
    EXPECT_FALSE(game.FindButton("menu.promotion-left")) << "both slots hold this game";
    // Two different games in the slots, and the order reset, make the alternation visible: right
    // (5), left (2), right (5).
    Ui().iCrossMarketingIndex_Left = 2;
    Ui().iCrossMarketingIndex_Right = 5;
    Ui().iCrossMarketingOrder_Die = 0;
    std::vector<std::string> icons;
    for (int play = 0; play < 3; ++play) {
        Ui().InitCrossMarketing(2);
        icons.push_back(Ui().Sprite_Play_Tab_CrossmMarketing_Icon_PLAYING->SpriteName());
    }
    EXPECT_THAT(icons, ElementsAre("cross_icon_5", "cross_icon_2", "cross_icon_5"));

    game.Click("menu.promotion-left");
    game.Click("popup.ok");
    EXPECT_THAT(game.EventNames("open"), ElementsAre("https://brakko.example/more-games"));

    // Index 0 is this game itself, so the button asks for a rating instead of opening a page.
    // Declining leads to a second popup, whose OK starts a mail.
    Ui().iCrossMarketingIndex_Left = 0;
    game.Click("menu.promotion-left");
    game.Click("popup.cancel");
    game.Click("popup.ok");
    EXPECT_THAT(game.EventNames("open"), ElementsAre(testing::StartsWith("mailto:")));
}

}  // namespace
