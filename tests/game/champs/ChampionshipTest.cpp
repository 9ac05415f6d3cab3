/*
 * Drives the championship through its buttons and checks labels, profile values and server
 * requests, from AI matches and the coins they cost to the menu's settings and languages. A test
 * either lets the server answer by itself or installs a ServerTap that holds each request until
 * AnswerNext replies. MeetAi takes the game from the menu into a running match, and BackToMenu
 * returns from the result board, so the two alternate. Time limits are tested by shifting the
 * game's clock.
 */
#include "game/champs/Champs.h"
#include "game/champs/UI_MenuChamps.h"
#include "game/collection/Style_Dummy_Character.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_Sandbag.h"
#include "platform/Sprites.h"

namespace {

// Coins are only spent in this edition; the paid one shows them as unlimited, so tests that count
// coins start here.
GameSetup FreeEdition(int coins) {
    return {.driver = {.edition = Edition::kFree}, .profile = {{"CHAMPS_COIN", coins}}};
}

void MeetAi(Game& game) {
    game.Click("champs.ai");
    // A failed ASSERT returns from this helper only, and the calling test carries on.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
}

void BackToMenu(Game& game) {
    game.Click("end.retry");
    // Waits for the menu's button, so that another match can be started straight away.
    game.WaitFor("champs.ai");
}

TEST(Championship, AWinAndALossMoveThePlayerOnTheLadder) {
    Game game = AtChampionship();
    EXPECT_EQ(game.TextOf("champs coins"), "Unlimited");
    EXPECT_EQ(game.TextOf("tier name"), "BRONZE Ⅲ");

    MeetAi(game);
    EXPECT_THAT(ReportedMatches(game), ElementsAre("AI 1"));
    TrackBot(game, 0.25).PlayUntil(1000);
    ASSERT_TRUE(game.WaitUntil([] { return Verdict() == "win"; }));
    // The ladder starts at 1500, so a win worth 25 gives 1525. The last value is the rank, which
    // the menu must repeat afterwards.
    EXPECT_THAT(TextsOf(game, "value"), ElementsAre("1", "1", "1525(+25)", "413"));
    EXPECT_EQ(game.TextOf("tier name"), "BRONZE Ⅱ");
    BackToMenu(game);
    // The player's own row is the fourth label of that name; at() throws if there are fewer.
    EXPECT_EQ(TextsOf(game, "rank").at(3), "413");
    EXPECT_EQ(TextsOf(game, "score").at(3), "1525");
    EXPECT_THAT(TextsOf(game, "wins"), ElementsAre("1", "0"));

    MeetAi(game);
    game.Miss();
    ASSERT_TRUE(game.WaitUntil([] { return Verdict() == "lose"; }));
    // The loss is taken from the new score, 1525 - 12 = 1513, and the rank drops from 413 to 423.
    // One value fewer is shown than after a win.
    EXPECT_THAT(TextsOf(game, "value"), ElementsAre("1", "1513(-12)", "423"));
    EXPECT_EQ(Profile().CHAMPS_COIN(), 3) << "the paid edition spends none";
}

TEST(Championship, AnAbandonedMatchIsReportedAtTheNextChallenge) {
    const TempFolder data;
    const GameSetup setup{.driver = {.data = data.Path()}};
    // The child ends with its match still running, so no result is ever sent. The shared data
    // folder is what ties the second game to the same player.
    RunInChild([&] {
        Game game = AtChampionship(setup);
        MeetAi(game);
    });
    Game game = AtChampionship(setup);
    game.Click("champs.ai");
    game.WaitFor("popup.ok");
    EXPECT_EQ(TakePopups(game), Words().CHAMPS_ABNORMAL_EXIT);
    // The abandoned match costs as much as a loss: 1500 - 12 = 1488.
    EXPECT_EQ(TextsOf(game, "score").at(3), "1488");
    MeetAi(game);
}

TEST(Championship, TheOpponentIsMadeFromTheReply) {
    Game game = AtChampionship();
    Installed<ServerTap> server;
    // Set before the click, so that the challenge waits for a scripted answer.
    server.holding = true;
    game.Click("champs.ai");
    // The digit that ends a key picks the step it tunes: 1 fills the field ending in _10, 2 the
    // one in _30, 3 the one in _50 and 6 the one in _Final.
    AnswerNext(game, server,
               ServerTap::Accepted(
                   {{"nn", "Rocket"}, {"ct", 5}, {"fd", 2}, {"ar2", 0.25}, {"asx1", 3}, {"mr6", 0.5}, {"msm3", 4}}));
    const SC_Player& opponent = *Rival().player;
    EXPECT_EQ(opponent.CHARACTER_INDEX, 5);
    EXPECT_EQ(opponent.dAI_Start_Delay, 2);
    // 0.25 and 0.5 have exact float values, so plain equality works for the rates.
    EXPECT_EQ(opponent.fAI_Success_Rate_Attack_30, 0.25f);
    EXPECT_EQ(opponent.fAI_Delay_Attack_Start_Max_10, 3);
    EXPECT_EQ(opponent.fAI_Success_Rate_Move_Final, 0.5f);
    EXPECT_EQ(opponent.fAI_Delay_Move_Start_Min_50, 4);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Rocket"));

    UI_Controller::Ins()->DO_Playing_Button_Die();
    // This answers the report of the finished match. As it is refused, no board appears and the
    // points stay at the starting 1500.
    AnswerNext(game, server, Refused("NO"));
    EXPECT_EQ(server.requests.back().Text("dp"), "1");
    EXPECT_EQ(Verdict(), "");
    EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), 1500);
}

TEST(Championship, LooksThatTheGameDoesNotKnowBecomeTheFirst) {
    Game game = AtChampionship();
    Installed<ServerTap> server;
    server.holding = true;
    game.Click("champs.ai");
    // A count is the first index past the end, and -2 lies before the start; both sides of the
    // range must fall back to index 0, and the match must still begin.
    AnswerNext(game, server, ServerTap::Accepted({{"ct", DB_Character::kCount}, {"st", -2}, {"ht", DB_Hit::kCount}}));
    const SC_Player& opponent = *Rival().player;
    EXPECT_EQ(opponent.CHARACTER_INDEX, 0);
    EXPECT_EQ(opponent.HIT_EFFECT_INDEX, 0);
    EXPECT_EQ(Rival().arSandbags[0]->bag.SANDBAG_ANIM_NAME, DB_Sandbag::GetSandbagData(0).SANDBAG_ANIM_NAME);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
}

TEST(Championship, ACancelledOrRefusedSearchCostsNothing) {
    Game game = AtChampionship(FreeEdition(3));
    Installed<ServerTap> server;
    server.holding = true;
    game.Click("champs.ai");
    game.Click("spinner.cancel");
    // The challenge does not go out at the click itself. Eight seconds leave a search that was not
    // really cancelled time to send it.
    game.Wait(8);
    EXPECT_THAT(server.requests, IsEmpty());

    game.Click("champs.ai");
    AnswerNext(game, server, Refused("brakko_champs_checking_server"));
    EXPECT_EQ(TakePopups(game), Words().SERVER_MAINTAINANCE);
    // The tap is still holding requests, so this popup can only come from the game's own memory of
    // the refusal.
    game.Tap("champs.ai");
    EXPECT_EQ(TakePopups(game), Words().SERVER_MAINTAINANCE) << "without asking again";
    EXPECT_EQ(Profile().CHAMPS_COIN(), 3);

    // That memory runs out: three minutes later the same button searches again.
    game.ShiftClock(180);
    game.Tap("champs.ai");
    EXPECT_TRUE(game.FindButton("spinner.cancel"));
}

TEST(ChampsCoins, OnlyTheFirstOneSpentStartsTheRefillClock) {
    Game game = AtChampionship(FreeEdition(3));
    EXPECT_EQ(game.TextOf("refill time"), "");
    std::vector<int64_t> due_times;
    for (const char* left : {"2 / 3", "1 / 3"}) {
        MeetAi(game);
        // Read while the match runs, as the coin is spent at its start. The second coin must leave
        // the due time of the first untouched.
        due_times.push_back(Profile().CHAMPS_COIN_COOLTIME());
        game.Miss();
        BackToMenu(game);
        EXPECT_EQ(game.TextOf("champs coins"), left);
    }
    EXPECT_EQ(due_times[0], due_times[1]);
    EXPECT_THAT(game.TextOf("refill time"), testing::StartsWith("01:"));

    // Lands 50 seconds past the due time, so one coin has come back and the next is on its way. At
    // 120 seconds a coin, 120 - 50 - 0.6 leaves 69.4, shown as 01:09.
    game.ShiftClock(static_cast<double>(due_times[0]) - GControl::GetTimeNowSec() + 50);
    game.Wait(0.6);
    EXPECT_EQ(game.TextOf("champs coins"), "2/3");
    EXPECT_EQ(game.TextOf("refill time"), "01:09");
}

TEST(ChampsCoins, TimeAwayCountsUpToTheLimitAndNoCoinMeansNoMatch) {
    Game game = AtMainMenu(FreeEdition(0));
    const int64_t due = TruncateToLong(GControl::GetTimeNowSec()) + 100;
    Profile().SetCHAMPS_COIN_COOLTIME(due);
    OpenChampionship(game);
    for (const char* start : {"champs.ai", "champs.friendly", "champs.random"}) {
        game.Click(start);
        EXPECT_TRUE(game.Shows(Words().CHAMPS_NEED_ACTION_COIN)) << start;
        EXPECT_FALSE(game.FindButton("spinner.cancel")) << start;
        game.Wait(3);
    }
    game.Click("champs.close");
    game.ShiftClock(1000);
    game.Wait(1);
    // Coins that fell due are not credited while the championship is closed, only once it opens
    // again.
    EXPECT_EQ(Profile().CHAMPS_COIN(), 0);

    OpenChampionship(game);
    game.Wait(0.6);
    EXPECT_EQ(game.TextOf("champs coins"), "3/3");
    // The clock is 900 seconds past the due time, enough for more than three coins, but the limit
    // stops at three. The due time moves on by 120 seconds for each coin credited: 3 * 120 = 360.
    EXPECT_EQ(Profile().CHAMPS_COIN_COOLTIME(), due + 360);
}

TEST(ChampsCoins, AnAdHelpsOnlyBelowTheLimitAndPacksAlways) {
    Game game = AtMainMenu(FreeEdition(2));
    // Far enough ahead that no refill disturbs the sums below.
    Profile().SetCHAMPS_COIN_COOLTIME(TruncateToLong(GControl::GetTimeNowSec()) + 1000);
    OpenChampionship(game);
    game.Click("champs.coins");
    game.Click("champs-coins.ad");
    game.Wait(10);
    game.Click("ad.close");
    game.Click("champs.coins");
    // The limit decides whether an ad may be watched, not how much it gives: 2 + 3 = 5 goes past
    // it, and the next ad is turned down.
    EXPECT_EQ(game.TextOf("champs coins"), "5 / 3");
    game.Click("champs-coins.ad");
    EXPECT_EQ(TakePopups(game), Words().CHAMPS_WATCHING_AD_AVAILABLE_UNDER_LIMITE);

    // Packs add to what is there, 5 + 100 = 105 and 105 + 300 = 405, until the last one replaces
    // the count.
    for (const auto& [pack, shown] : {std::pair{"100", "105 / 3"}, {"300", "405 / 3"}, {"unlimited", "Unlimited"}}) {
        game.Click(std::string("champs-coins.") + pack);
        game.Click("store.confirm");
        game.Wait(1);
        TakePopups(game);
        EXPECT_EQ(game.TextOf("champs coins"), shown);
    }
    game.Click("champs-coins.close");
    game.Click("champs.coins");
    // With unlimited coins the button no longer opens the shop.
    EXPECT_FALSE(game.FindButton("champs-coins.close"));
}

TEST(ChampsMenu, KeepsItsSettingsAndLeavesToTheStoredMode) {
    Game game = AtChampionship({.profile = {{"PLAY_MODE", 2}}});
    EXPECT_EQ(game.Track().mode, 1);
    game.Click("champs.friendly");
    EXPECT_EQ(TakePopups(game), Words().CHAMPS_FRIENDLY_NEED_NAME_ROOM);
    // Two names, to show that a stored name can be replaced. Clicking elsewhere is what ends the
    // typing and stores it.
    for (const char* name : {"first", "second"}) {
        game.Click("champs.room");
        game.Type(name);
        game.Click("champs.season-reward");
        EXPECT_EQ(Prefs::GetString("CHAMPS_FRIENDLY_ROOM_NAME", ""), name);
    }
    EXPECT_TRUE(game.Shows(Words().CHAMPS_SEASON_REWARD_PREPARING));
    game.Click("champs.opponent");
    EXPECT_FALSE(KeloConfig::SETTING_CHAMPS_OPPONENT_SHOW());

    game.Press(Key::kEscape);
    EXPECT_EQ(game.Track().mode, 2);
    OpenChampionship(game);
    EXPECT_FALSE(game.Shows(Words().CHAMPS_SEASON_REWARD_PREPARING));
}

TEST(ChampsMenu, ARewardCharacterIsInColourOnlyWhileItIsPreviewed) {
    Game game = AtChampionship();
    UI_MenuChamps& menu = *UI_MenuChamps::Ins();
    // The flag belongs to the animator's library rather than to this one figure, so the menu has
    // to put it back when it closes.
    bool& grey = menu.styleDummyCharacter_SeasonReward->_animator->library->all_grey;
    menu.bSeasonReward_Character = grey = true;
    game.Click("champs.season-reward");
    EXPECT_TRUE(menu.styleDummyCharacter_SeasonReward->GetNode().IsShown());
    EXPECT_FALSE(grey);
    game.Click("champs.close");
    EXPECT_TRUE(grey);
}

TEST(ChampsMenu, FollowsTheLanguageWhileItIsOpen) {
    Game game = AtChampionship();
    for (const char* page : {"champs.ranking", "champs.season-reward"}) {
        game.Click(page);
        TD::Ins()->ResetLanguage(TD::LANGUAGE_TYPE::ENG, false);
        game.Frames(2);
        std::vector<SeenLabel> english = game.Labels();
        std::erase_if(english, [](const SeenLabel& label) {
            const bool has_words = std::ranges::any_of(label.text, [](unsigned char c) { return std::isalpha(c); });
            // Labels without Latin letters, such as numbers, and player names read the same in
            // both languages, so they are left out.
            return !has_words || label.name == "ranked player" || label.text == "Player";
        });
        // With no labels left, the loop below would pass without checking anything.
        ASSERT_THAT(english, Not(IsEmpty()));
        TD::Ins()->ResetLanguage(TD::LANGUAGE_TYPE::KOR, false);
        game.Frames(2);
        const std::vector<std::string> korean = game.Texts();
        for (const SeenLabel& label : english) EXPECT_THAT(korean, Not(Contains(label.text))) << label.name;
    }
}

}  // namespace
