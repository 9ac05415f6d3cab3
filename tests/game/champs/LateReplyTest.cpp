// A championship search whose answer comes from a frozen server only after the player has gone. The game runs by
// the real clock, as the driver would otherwise wait out every transfer within its frame, but six times as fast.

#include "game/champs/Champs.h"
#include "support/ServerProgram.h"

namespace {

constexpr int kCoins = 3;
constexpr int kPace = 6;

Game AtChampionshipInRealTime(const GameSetup& setup) {
    Game game(setup);
    game.SetSlowdown(kPace);
    game.MakeVeteran();
    game.EnterMenu();
    OpenChampionship(game);
    return game;
}

size_t Challenges(const ServerTap& server) { return std::ranges::count(server.Actions(), "brakko_champs_challenge"); }

// Sends a challenge to the frozen server, lets the player leave, and waits for what the server then says.
void LeaveTheSearch(Game& game, ServerProgram& program, const std::function<void()>& leave) {
    Installed<ServerTap> server;
    program.Freeze();
    const std::unique_ptr<ServerProgram, void (*)(ServerProgram*)> thawing(&program, [](ServerProgram* frozen) {
        frozen->Thaw();  // even when the test gives up
    });
    game.Click("champs.ai");
    ASSERT_TRUE(game.WaitUntil([&] { return Challenges(server) == 1; }));
    leave();
    program.Thaw();
    ASSERT_TRUE(game.WaitUntil([&] { return server.Answered(); }, 60 * kPace));
    game.Wait(1);
    EXPECT_NE(SC_PlayController::Ins()->PLAY_TYPE, SC_PlayController::PLAY_TYPE_2_CHAMPS_AI);
    EXPECT_EQ(Profile().CHAMPS_COIN(), kCoins);
}

TEST(LateChampsReply, StartsNoMatchAndCostsNothingOnceThePlayerHasLeft) {
    ServerProgram program;
    const TempFolder data;
    const GameSetup setup{
        .driver = {.data = data.Path(), .edition = Edition::kFree, .server = program.url, .realtime = true},
        .profile = {{"CHAMPS_COIN", kCoins}}};
    RunInChild([&] {
        Game game = AtChampionshipInRealTime(setup);
        LeaveTheSearch(game, program, [&] {
            game.Click("champs.close");
            game.StartPlay();
        });
        EXPECT_EQ(TakePopups(game), "");
        EXPECT_TRUE(game.Track().running) << "the play that the player started goes on";
        _exit(testing::Test::HasFailure());  // killed, and the challenge that the server opened is still open
    });
    RunInChild([&] {
        Game game = AtChampionshipInRealTime(setup);
        LeaveTheSearch(game, program, [&] {
            game.SetSlowdown(20);  // a third of a second a frame, the longest that the game takes
            game.Wait(32);
            game.SetSlowdown(kPace);
        });
        EXPECT_EQ(TakePopups(game), Words().MESSAGE_SERVER_PROCESS_ERROR);
        EXPECT_FALSE(game.Track().running);
    });

    // The server dies under the search, and is started again: the player is told what went wrong.
    Game game = AtChampionshipInRealTime(setup);
    {
        Installed<ServerTap> server;
        program.Freeze();
        game.Click("champs.ai");
        ASSERT_TRUE(game.WaitUntil([&] { return Challenges(server) == 1; }));
        game.Wait(1);
        program.Stop();
        ASSERT_TRUE(game.WaitUntil([&] { return server.Answered(); }, 60 * kPace));
        program.Start();
        game.Wait(1);
        const std::string told = TakePopups(game);
        const std::string& error_info = Words().MESSAGE_INTERNAL_SERVER_ERROR_WITH_LOG;
        EXPECT_THAT(told, testing::StartsWith(error_info + " "));
        EXPECT_GT(told.size(), error_info.size() + 3) << "it says what went wrong";
        EXPECT_FALSE(game.Track().running);
        EXPECT_EQ(Profile().CHAMPS_COIN(), kCoins);
    }

    // Each challenge left open was closed unscored by the next: only the match played counts.
    Installed<ServerTap> server;
    game.Click("champs.ai");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
    EXPECT_EQ(server.requests.back().Text("lu"), "1");
    game.Miss();
    ASSERT_TRUE(game.WaitUntil([] { return Verdict() == "lose"; }));
    EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), 1488);
    EXPECT_EQ(Profile().CHAMPS_COIN(), kCoins - 1);
}

// A challenge that could not reach the server opened nothing there. The next one does not ask for the challenge
// before it to be closed unscored, as that one began its match and was left: a loss.
TEST(LateChampsReply, AChallengeThatNeverReachedTheServerClosesNothing) {
    Game game = AtChampionship({.profile = {{"CHAMPS_COIN", kCoins}}});
    Installed<ServerTap> server;
    server.holding = true;
    game.Click("champs.ai");
    ASSERT_TRUE(game.WaitUntil([&] { return server.HoldsOne(); }));
    server.Answer("", std::string(kCouldNotConnect));
    EXPECT_TRUE(game.WaitUntil([] { return UI_PopUp::iPopUpCnt > 0; }));
    TakePopups(game);

    server.holding = false;
    Client().champs_challenge_doing();
    ASSERT_TRUE(game.WaitUntil([&] { return Challenges(server) == 2; }));
    EXPECT_EQ(server.requests.back().Find("lu"), nullptr);
}

}  // namespace
