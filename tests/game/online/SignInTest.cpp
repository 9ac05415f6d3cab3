/*
 * Follows a game from its start to an identity and on through the start check that sets isLogined.
 * The identity comes from the game service, from the one stored by an earlier run, or from the
 * guest login, and later online calls depend on which it was. The service is steered by settings
 * or replaced by ScriptedService, while a ServerTap lists the actions sent and can hold back their
 * replies. A ServerProgram stands in where the server has to be stopped and started again.
 */
#include "game/frame/KeloConfig.h"
#include "game/online/Online.h"
#include "game/rewards/UI_Attendance.h"
#include "platform/Config.h"
#include "platform/GameService.h"
#include "support/ServerProgram.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kStartCheck[] = "brakko_start_checker";

// A game service whose every step the test decides.
struct ScriptedService : GameService {
    bool Activate() override { return activates; }
    bool SignIn(SignInResult on_result) override {
        // The callback is kept only for a request that is accepted. The test then decides when the
        // sign-in ends by calling it, and a pending that is no longer null shows that the game has
        // asked.
        if (takes_requests) pending = std::move(on_result);
        return takes_requests;
    }
    std::string UserId() const override { return "late"; }
    std::string UserName() const override { return "Late"; }

    bool activates = true;
    bool takes_requests = true;
    SignInResult pending;
};

// Keeps the keys in the order they were sent, so comparing with ElementsAre checks the order as
// well as the set.
std::vector<std::string> KeysOf(const wire::RequestObject& request) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : request.Members()) keys.push_back(key);
    return keys;
}

TEST(SignIn, FirstRunTakesTheIdentityAndTheServersSettings) {
    Game game({.driver = {.locale = "ko_KR"}});
    Installed<ServerTap> server;
    // Waiting here instead of going to the menu leaves the start check as the only action in the
    // tap.
    ASSERT_TRUE(game.WaitUntil([] { return Client().isLogined; }));

    EXPECT_EQ(OS_Support::GPGS_ID, "player-1_P");
    EXPECT_EQ(Prefs::GetString("GPGS_ID_CURRENT"), "player-1_P");
    EXPECT_EQ(Prefs::GetString("GPGS_NICKANME_CURRENT"), "Player");
    EXPECT_NE(OS_Support::GAME_SERVICE_TOKEN, "");
    ASSERT_THAT(server.Actions(), ElementsAre(kStartCheck));
    // A first run also sends firstLogin, lt and nn, which the later run below leaves out. The
    // locale ko_KR goes out as the three letters KOR.
    EXPECT_THAT(KeysOf(server.requests[0]),
                ElementsAre("cv", "uid", "gsv", "os", "firstLogin", "lt", "paid", "nn", "action", "sum", "chk"));
    EXPECT_EQ(server.requests[0].Text("lt"), "KOR");
    EXPECT_EQ(server.requests[0].Text("paid"), "2");

    EXPECT_EQ(game.ProfileInt("SERVER_REGISTERED"), 1);
    EXPECT_EQ(KeloConfig::RECOMMENDATION_ON_ANDROID, 1);
    EXPECT_GT(UI_Attendance::Attendance_Reward_Day_2_First, 300);
    EXPECT_EQ(UI_Attendance::Attendance_Reward_Day_2_First_Value, 13);
    EXPECT_EQ(UI_Attendance::Attendance_Reward_Day_7_First_Value, 14);
}

TEST(SignIn, LaterRunSendsNoLooksBeforeTheProfileHasLoadedThem) {
    // The profile holds a nickname, character and place from an earlier run. The start check goes
    // out before they are loaded, so it must carry none of them; values sent this early would not
    // be the player's own.
    Game game({.driver = {.edition = Edition::kFree},
               .prefs = {{"GAME_SETTING_VERSION", 7}, {"BEFORE_GAME_VERSION_FOR_SETTING_VERION", "0.9.0"}},
               .profile = {{"SERVER_REGISTERED", 1},
                           {"BEFORE_NICKNAME", "Player"},
                           {"BEFORE_CHARACTER_INDEX", 4},
                           {"BEFORE_PLACE_UPGRADE", 3}}});
    Installed<ServerTap> server;
    ASSERT_TRUE(game.WaitUntil([] { return Client().isLogined; }));

    EXPECT_THAT(KeysOf(server.requests.at(0)), ElementsAre("cv", "uid", "gsv", "os", "paid", "action", "sum", "chk"));
    // The free edition sends the plain id, whereas the identity in the first-run test carries the
    // ending _P.
    EXPECT_EQ(server.requests[0].Text("uid"), "player-1");
    EXPECT_EQ(server.requests[0].Text("gsv"), "0") << "the game's version has changed";
}

TEST(SignIn, RefusedWithoutALastIdentityOffersTheButtons) {
    Game game;
    game.SetService("sign-in", "refuse");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(" E3"); }));
    EXPECT_FALSE(OS_Support::GAME_SERVICE_LOGINED);

    // The refusal is not final: once the service accepts, the button on the title screen runs the
    // sign-in again in the same game.
    game.SetService("sign-in", "ok");
    game.Click("title.sign-in");
    EXPECT_TRUE(game.WaitUntil([] { return Client().isLogined; }));
}

TEST(SignIn, RefusedWithALastIdentityGoesOnUnderIt) {
    // The stored id and name take the place of the ones that the service refuses to give, so this
    // player is let in where one without them is only offered the buttons.
    Game game({.prefs = {{"GPGS_ID_CURRENT", "earlier_P"}, {"GPGS_NICKANME_CURRENT", "Earlier"}}});
    Installed<ServerTap> server;
    game.SetService("sign-in", "refuse");
    game.Wait(3);

    EXPECT_EQ(OS_Support::GPGS_ID, "earlier_P");
    EXPECT_TRUE(Client().isLogined);
    EXPECT_THAT(server.Actions(), ElementsAre(kStartCheck, kStartCheck));
}

TEST(SignIn, RetriesAFailedSetUpAndReportsAFailedRequest) {
    Game game;
    Installed<ScriptedService> service;
    // Both steps fail at first. E1 belongs to the set-up; when that succeeds on a retry, the game
    // gets as far as the request, which still fails and gives E2. After that nothing may be left
    // in progress, and the guest button has to be there.
    service.activates = service.takes_requests = false;
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(" E1"); }));
    service.activates = true;
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(" E2"); }));
    EXPECT_FALSE(OS_Support::Ins()->isProcessSDK);
    game.WaitFor("title.guest");
}

TEST(SignIn, ARefusedStartCheckLetsThePlayerInAndIsMadeAgainByTheNextOnlinePress) {
    Game game;
    Installed<ServerTap> server;
    // A different salt gives a checksum that the server does not accept, so the start check is
    // refused by a real reply.
    Config::Set("server.salt", "not the server's");
    game.MakeVeteran();
    ASSERT_TRUE(game.WaitUntil([] { return UI_PopUp::iPopUpCnt > 0; }));
    EXPECT_THAT(TakePopups(game), testing::HasSubstr("ERROR CODE : WRONG_CHECKSUM"));
    game.EnterMenu();

    Client().brakko_cloud_save_doing(false);
    EXPECT_THAT(TakePopups(game), testing::HasSubstr("ERROR CODE : WRONG_CHECKSUM"));
    // The save itself is missing from the list. The press first repeated the start check, and
    // since that was refused again, the save was not sent.
    EXPECT_THAT(server.Actions(), ElementsAre(kStartCheck, kStartCheck));
}

// The server was down when the game started, or in a maintenance that has ended since: the next press of an online
// feature makes the start check again, and then does what it was pressed for.
TEST(SignIn, AStartCheckThatFailedIsMadeAgainByTheNextOnlinePress) {
    ServerProgram program;
    // The server is a separate program whose reply takes real time, so the popup is awaited before
    // it is read.
    const auto await_popups = [](Game& game) {
        EXPECT_TRUE(game.WaitUntil([] { return UI_PopUp::iPopUpCnt > 0; }));
        return TakePopups(game);
    };
    // Expects a game that is not logged in. The first press has to bring both the login and the
    // ladder without a message; the save after it shows that later presses go straight through.
    const auto press_online_features = [&](Game& game) {
        EXPECT_FALSE(Client().isLogined);
        game.Click("menu.champs");
        game.WaitFor("champs.ai");
        EXPECT_EQ(TakePopups(game), "") << "the championship's ladder comes";
        EXPECT_TRUE(Client().isLogined);
        game.Click("champs.close");
        Client().brakko_cloud_save_doing(false);
        EXPECT_EQ(await_popups(game), Words().SERVER_CLOUD_SAVE_SUCESS);
    };

    RunInChild([&] {
        Game game({.driver = {.server = program.url}});
        Installed<ServerTap> server;
        server.holding = true;
        game.MakeVeteran();
        // There is nothing to answer until the start check has reached the tap.
        ASSERT_TRUE(game.WaitUntil([&] { return server.HoldsOne(); }));
        server.Answer(ServerTap::Sealed(R"([{"RESULT":"GM_SERVER_MAINTAINANCE","scd":"60"}])"));
        EXPECT_THAT(TakePopups(game), testing::StartsWith(Words().SERVER_MAINTAINANCE));
        game.EnterMenu();
        // From here on requests pass to the running server, as if the maintenance had ended.
        server.holding = false;
        press_online_features(game);
        // One repeated start check serves both presses: it comes before the ranking and not again
        // before the save.
        EXPECT_THAT(server.Actions(),
                    ElementsAre(kStartCheck, kStartCheck, "brakko_ranking_get_v4", "brakko_cloud_save_v2"));
    });

    // The game is given the address only once, so the program has to come back under the same one
    // for the last presses to reach it.
    program.Stop();
    Game game({.driver = {.server = program.url}});
    game.MakeVeteran();
    game.EnterMenu();
    TakePopups(game);
    Client().brakko_cloud_save_doing(false);
    EXPECT_EQ(await_popups(game), Words().MESSAGE_HOST_ERROR) << "tried again, and told once";
    program.Start();
    press_online_features(game);
}

TEST(SignIn, SigningOutForgetsTheIdentityAndQuits) {
    Game game = AtMainMenu();
    OS_Support::Ins()->SignOut();
    game.Wait(1);

    EXPECT_TRUE(game.Exited());
    EXPECT_EQ(Prefs::GetInt("BEFORE_LOGIN_STATE"), 1);
    // With both entries gone, the next run has no stored identity to go on under if the service
    // refuses.
    EXPECT_FALSE(Prefs::HasKey("GPGS_ID_CURRENT"));
    EXPECT_FALSE(Prefs::HasKey("GPGS_NICKANME_CURRENT"));
}

TEST(Guest, SendsNoActionAndKeepsItsProfile) {
    Game game({.profile = {{"USER_COIN", 321}}, .guest = true});
    Installed<ServerTap> server;
    game.MakeVeteran();
    game.EnterMenu();
    EXPECT_EQ(OS_Support::GPGS_ID, "GUEST_ID_P");

    // Asked to save silently, a guest's game sends nothing and shows nothing. The start check
    // below is not silent and explains that guests cannot use it.
    Client().brakko_cloud_save_doing(true);
    EXPECT_TRUE(Client().IsConnectionUnavailable(KeloServerAction::PROCESS_TYPE_FORCE_SILENCE, false));
    EXPECT_EQ(TakePopups(game), "");
    Client().brakko_start_checker_doing(0);
    EXPECT_THAT(TakePopups(game), testing::StartsWith(Words().GPGS_GUEST_LOGIN_DONT_USE_FUNCTION + "\n"));
    // Without a network the connection message is shown, even though a guest could not have saved
    // anyway.
    game.SetService("network", "off");
    Client().brakko_cloud_save_doing(false);
    EXPECT_EQ(TakePopups(game), Words().MESSAGE_INTERNET_CONNECTION_ERROR);

    EXPECT_THAT(server.requests, IsEmpty());
    EXPECT_EQ(game.ProfileInt("USER_COIN"), 321);
}

TEST(Guest, IsNotReplacedByASlowSignIn) {
    Game game;
    Installed<ScriptedService> service;
    // The service must have been asked before the guest login starts; only then is there a late
    // answer to deliver. Its success must change neither the guest's id nor the stored login
    // state, 2.
    ASSERT_TRUE(game.WaitUntil([&] { return service.pending != nullptr; }));
    OS_Support::Ins()->StartGuestLogin();
    service.pending(true, "");
    game.Wait(1);

    EXPECT_EQ(OS_Support::GPGS_ID, "GUEST_ID_P");
    EXPECT_EQ(Prefs::GetInt("BEFORE_LOGIN_STATE"), 2);
}

TEST(Guest, IsNotTouchedByTheReplyToAnEarlierStartCheck) {
    // Profile entries are stored under the id followed by the key, so these two belong to
    // GUEST_ID_P.
    Game game({.prefs = {{"GUEST_ID_PUSER_COIN", 321}, {"GUEST_ID_PHIT_TOP", 40}}});
    Installed<ServerTap> server;
    server.holding = true;
    ASSERT_TRUE(game.WaitUntil([&] { return server.HoldsOne(); }));
    OS_Support::Ins()->StartGuestLogin();
    // The reply answers the check made for the signed-in player and carries 5 coins to restore. By
    // now the guest is playing, and taking it over would replace the guest's 321 coins.
    server.Answer(ServerTap::Accepted({{"lk", "key"}, {"save", 1}, {"c1", 5}}));
    game.Wait(1);

    EXPECT_EQ(Prefs::GetInt("GUEST_ID_PUSER_COIN"), 321);
    EXPECT_FALSE(Client().isLogined);
}

}  // namespace
