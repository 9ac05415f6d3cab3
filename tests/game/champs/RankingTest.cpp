/*
 * Drives a running game by its buttons and by direct client calls, and checks what the ranking
 * page and the championship's ladder request, show and store. A ServerTap records each request
 * that the game sends. While its holding flag is set, a test hands over the reply itself with
 * AnswerNext, or lets it through with PassOn. The recorded requests are never cleared within a
 * test, so every expected count includes the earlier steps. Orders in replies count from 0, and
 * the ranks on screen from 1.
 */
#include "game/champs/Champs.h"
#include "game/champs/UI_Ranking_Page.h"
#include "game/frame/KeloConfig.h"
#include "support/ServerProgram.h"

namespace {

constexpr char kPageButton[] = "status.ranking";

// Until the list is there.
void Press(Game& game, std::string_view button) {
    game.Click(button);
    game.WaitUntil([] { return !UI_Controller::Ins()->ObjProgressBar_Ranking->IsActive(); });
    game.Wait(0.7);
}

// Both ends are included: 8 and 14 give seven rows, shown as ranks 9 to 15. A first above last
// gives none.
std::vector<Json> RowsOfOrders(int first, int last) {
    std::vector<Json> rows;
    for (int order = first; order <= last; ++order) rows.push_back(Json::Object({{"ro", order}, {"nn", "Other"}}));
    return rows;
}

// The two modes have different best scores, 50 and 77, so the score on the page tells which mode's
// list it shows.
TEST(Ranking, ThePageIsShownAgainWhileItIsFreshAndOfThatMode) {
    Game game = AtMainMenu({.profile = {{"MODE_JABJAB_HIT_TOP_V3", 77}}});
    Installed<ServerTap> server;
    const auto visit = [&] {
        Press(game, kPageButton);
        const auto scores = TextsOf(game, "score");
        Press(game, "ranking.close");
        return scores;
    };
    KeloConfig::RANKING_REFRESH_DELAY_MAX = 1000;
    EXPECT_THAT(visit(), ElementsAre("50"));
    SC_PlayController::Ins()->PLAY_MODE = 2;
    EXPECT_THAT(visit(), ElementsAre("77"));
    ASSERT_EQ(server.requests.size(), 2u);

    KeloConfig::RANKING_REFRESH_DELAY_MAX = 1000;
    // With both flags down neither mode is due for a refresh, so the next visit to the same mode
    // must do without a request.
    Client().fRankingRefreshable_Mode_Normal = Client().fRankingRefreshable_Mode_JabJab = false;
    EXPECT_THAT(visit(), ElementsAre("77"));
    EXPECT_EQ(server.requests.size(), 2u);
    // The flag of this mode is down too, yet the page must fetch, because the list it holds
    // belongs to mode 2.
    SC_PlayController::Ins()->PLAY_MODE = 1;
    EXPECT_THAT(visit(), ElementsAre("50")) << "not the other mode's rows";
    EXPECT_EQ(server.requests.size(), 3u);

    game.Wait(KeloConfig::RANKING_REFRESH_DELAY_MAX);
    visit();
    EXPECT_EQ(server.requests.size(), 4u);
}

// The own order 11 is rank 12, and 12 of 36 gives 33.3333%. Pages hold seven ranks with the own
// one in the middle, 9 to 15, so down asks for 16 to 22. Going up from 2 to 8 would begin at -5
// and is held at 1 to 7.
TEST(Ranking, PagingStartsFromTheOwnRank) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    const auto window_after = [&](std::string_view button) {
        game.Click(button);
        // The same rows answer every request, so the windows can't come from the rows received:
        // they move on from the window last asked for.
        AnswerNext(game, server, Listing(RowsOfOrders(8, 14), {{"mr", 11}, {"tr", 36}}));
        return server.requests.back().Text("t") + ".." + server.requests.back().Text("l");
    };
    // The own rank isn't known before the first reply, so the first request names no window.
    EXPECT_EQ(window_after(kPageButton), "-1..-1");
    EXPECT_EQ(game.TextOf("own rank"), "12");
    EXPECT_EQ(game.TextOf("own percent"), "33.3333%");
    EXPECT_EQ(window_after("ranking.down"), "16..22");
    EXPECT_EQ(window_after("ranking.up"), "9..15");
    EXPECT_EQ(window_after("ranking.up"), "2..8");
    EXPECT_EQ(window_after("ranking.up"), "1..7");
    EXPECT_THAT(TextsOf(game, "rank"), ElementsAre("9", "10", "11", "12", "13", "14", "15"));
}

TEST(Ranking, RowsShowTimesAndSurviveOddValues) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    SC_PlayController::Ins()->PLAY_MODE = 4;
    game.Click(kPageButton);
    // This row has no order at all, and the next one has the largest int, which has no room for
    // the 1 that turns an order into a rank.
    const Json odd = Json::Object({{"t", 7}, {"g", 6}, {"ci", 30}, {"pi", -4}, {"nn", "[ff0000]Red"}, {"sc", 35.27}});
    const Json last = Json::Object({{"t", 0}, {"g", 4}, {"ro", INT32_MAX}, {"sc", 153}});
    // With a total of 0 there is nothing to divide by, and the percent must come out as 0.
    AnswerNext(game, server, Listing({odd, last}, {{"mr", -1}, {"tr", 0}}));

    EXPECT_TRUE(game.Shows(Words().RANKING_TITLE_HIT_100));
    EXPECT_THAT(TextsOf(game, "score"), ElementsAre("35.27\"", "153\""));
    EXPECT_THAT(TextsOf(game, "grade"), ElementsAre("I", "IV"));
    EXPECT_EQ(game.TextOf("ranked player"), "[ff0000]Red");
    EXPECT_EQ(game.TextOf("own percent"), "0%");
    EXPECT_EQ(game.TextOf("own score"), "999999\"");
}

// Each control character becomes one U+FFFD, while the printable rest of the escape sequence,
// "[0m", and the Korean letter stay. The server program is started outside the child, so Ann's row
// is still there for Bob's game.
TEST(Ranking, ListsANameWithControlCharactersFromTheRealServer) {
    const ServerProgram program;
    RunInChild([&] {
        Game game = AtMainMenu({.driver = {.account = "ann:Ann\x01\x1b[0m\t권", .server = program.url}});
        Client().ranking_put_doing(1);
        EXPECT_EQ(TakePopups(game), "");
    });

    Game game = AtMainMenu({.driver = {.account = "bob:Bob", .server = program.url}});
    Press(game, kPageButton);
    EXPECT_EQ(TakePopups(game), "");
    EXPECT_THAT(TextsOf(game, "ranked player"), ElementsAre("Ann\ufffd\ufffd[0m\ufffd권", "Bob"));
}

// Up to rank 30 the percent doesn't count: 90% still gives tier 2. From rank 31 on it decides, and
// its bounds belong to the better tier: 75% is tier 5, 75.01% is tier 6.
TEST(Ranking, TheOwnTierGoesByRankThenByPercent) {
    using Row = std::tuple<int, float, int>;
    for (const auto& [rank, percent, tier] :
         std::vector<Row>{{0, 0, 1}, {3, 90, 1}, {30, 90, 2}, {31, 10, 3}, {31, 30, 4}, {31, 75, 5}, {31, 75.01f, 6}}) {
        EXPECT_EQ(UI_Ranking_Page::GetTierGrade(rank, percent), tier) << rank << ", " << percent;
    }
}

// Five calls make two requests: the second 1 and the second 4 have no new score to send, and 100,
// though a valid type for fetching, is refused here with a message. The connect flag must be down
// after each of them, also where nothing was sent.
TEST(Ranking, OnlyNewsIsSubmittedAndEverySubmissionEndsItsCall) {
    Game game = AtMainMenu({.profile = {{"MODE_100_PLAYTIME_FAST_TOP_V3", 35.5f}}});
    Installed<ServerTap> server;
    for (const int type : {1, 1, 4, 4, 100}) {
        Client().ranking_put_doing(type);
        game.Wait(0.5);
        EXPECT_FALSE(Client().isServerConnect) << type;
    }
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[0].Text("s"), "50");
    EXPECT_EQ(server.requests[1].Text("s"), "35.5");
    EXPECT_TRUE(game.Shows("ERROR : WRONG RANKING TYPE"));
}

TEST(Ladder, ListsTheOwnRowOnceBeforeTheFirstLowerRank) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    const auto own_position = [&](int own_order) {
        // Raised before each fetch, or the ladder just received could count as fresh and no
        // request would come to be answered.
        Client().fRankingRefreshable_Champs = true;
        Client().ranking_get_doing(100, -1, -1, 0);
        AnswerNext(game, server, Listing(RowsOfOrders(10, 20), {{"mr", own_order}, {"t", 4}, {"g", 3}, {"s", 1900}}));
        const auto names = TextsOf(game, "ranked player");
        // If the name isn't found, this is the number of names listed.
        return std::ranges::find(names, "Player") - names.begin();
    };
    EXPECT_EQ(own_position(2), 0);
    EXPECT_EQ(TextsOf(game, "rank").size(), 7u);
    // Orders 10, 11 and 12 stay ahead and 13 is the first lower one, which puts the own row at
    // index 3.
    EXPECT_EQ(own_position(12), 3) << "below a player of the same rank";
    EXPECT_EQ(own_position(50), 7);
    EXPECT_EQ(game.TextOf("tier name"), "GOLD Ⅲ");
    EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), 1900);
}

// The mishaps are a failed connection, a refusal, and a proper reply without rows. None may open
// the championship or count as a fetch, so each next press has to send a request again.
TEST(Ladder, IsFetchedAgainAfterAnyMishapButElseOnlyWhenStale) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    const std::pair<std::string, std::string> kMishaps[] = {
        {"", "couldn't connect to host"}, {Refused("NO"), ""}, {Listing({}, {{"mr", -1}, {"t", 0}}), ""}};
    for (const auto& [body, error] : kMishaps) {
        game.Click("menu.champs");
        AnswerNext(game, server, body, error);
        TakePopups(game);
        EXPECT_FALSE(game.FindButton("champs.close"));
    }
    // Dropped because another fetch waits for its reply.
    Client().ranking_get_doing(1, 1, 7, 0);
    // The other fetch is surely under way once the server holds its request; before that, the
    // ladder's call might not collide with it.
    ASSERT_TRUE(game.WaitUntil([&] { return server.HoldsOne(); }));
    Client().ranking_get_doing(100, -1, -1, 0);
    game.Wait(1);
    server.PassOn();
    game.Wait(30);
    // Three mishaps and the fetch of type 1 make four: the dropped ladder call never reached the
    // server, not even later.
    EXPECT_EQ(server.requests.size(), 4u);

    server.holding = false;
    // The first opening fetches, since the dropped call brought no ladder. After 170 that one
    // still serves, and after 10 more it is stale.
    for (const auto& [rest, requests] : {std::pair{0, 5u}, {170, 5u}, {10, 6u}}) {
        game.Wait(rest);
        OpenChampionship(game);
        EXPECT_EQ(server.requests.size(), requests);
        game.Click("champs.close");
    }
}

// The wait of 31 outlasts the spinner, so the player is back in control and starts a play before
// the reply is let through. The late reply must then neither open the championship nor change the
// mode, and must leave the ladder due for a fetch.
TEST(Ladder, ThatComesAfterItsSpinnerGaveUpLeavesThePlayThatThePlayerStarted) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    game.Click("menu.champs");
    ASSERT_TRUE(game.WaitUntil([&] { return server.HoldsOne(); }));
    game.Wait(31);
    game.StartPlay();
    const int mode = SC_PlayController::Ins()->PLAY_MODE;
    server.PassOn();
    game.Wait(1);

    EXPECT_TRUE(game.Track().running);
    EXPECT_EQ(SC_PlayController::Ins()->PLAY_MODE, mode);
    EXPECT_FALSE(game.CanTap("champs.ai"));
    EXPECT_TRUE(Client().fRankingRefreshable_Champs) << "the next press fetches the ladder again";
}

}  // namespace
