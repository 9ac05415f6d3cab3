/*
 * Exercises the client that talks to the game's server: how it words failures, unseals and judges
 * replies, limits itself to one call at a time, and applies the server's clock and settings. A
 * test either lets requests reach the real test server, or installs a ServerTap that records them
 * and, while holding, waits for a reply from the test. Results are read from popups, recorded
 * events and the static state of KeloServerAction and KeloConfig. Replies and settings blocks can
 * also be handed straight to the client, which needs no request.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/online/Online.h"
#include "game/ui/UI_Controller.h"
#include "platform/Config.h"

namespace {

using Outcome = KeloServerAction::Outcome;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Wraps the keys in an array of one object, the shape that InitGameSettingVersion reads, so a
// settings block can be applied without a server call.
void ApplyBlock(Json::Members block) { KeloServerAction::InitGameSettingVersion(Json::Array({Json::Object(block)})); }

TEST(ServerClient, WordsEachTransportFailure) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    const TD& t = Words();
    struct Row {
        std::string body, error, message;
    };
    // A body stands for a server that answered with an error text, an error for a transfer that
    // failed. Several texts share the words "Connect failed", so the two with a more exact cause
    // must be told apart before the general one. A script's name is what lies between the last
    // slash and ".php", here "save"; when the last slash comes after ".php" no name can be cut
    // out, and the text behind SERVER_ERROR is shown whole.
    const Row rows[] = {
        {"", "", t.MESSAGE_SERVER_CONNECT_FAIL_NETWORK_NOT_GOOD},
        {"", "Cannot resolve destination host", t.MESSAGE_INTERNET_CONNECTION_ERROR},
        {"SERVER_ERROR Connect failed : Too many connections", "", t.MESSAGE_SERVER_TOO_MANY_CONNECTION},
        {"SERVER_ERROR Connect failed: Can't connect to MySQL server", "", t.MESSAGE_SERVER_DB_CONNECTION_FAIL},
        {"ENGINE_ERROR Connect failed", "", t.MESSAGE_SERVER_CONNECTION_FAIL},
        {"", "Could not resolve host", t.MESSAGE_INTERNET_CONNECTION_ERROR},
        {"", "504 Gateway Time-out", t.MESSAGE_NETWORK_501_GATEWAY_TIMEOUT},
        {"", "500 Internal Server Error", t.MESSAGE_INTERNAL_SERVER_ERROR},
        {"SERVER_ERROR in /srv/game/save.php", "", t.MESSAGE_INTERNAL_SERVER_ERROR_WITH_LOG + "save"},
        {"SERVER_ERROR in a.php at /srv/", "", t.MESSAGE_INTERNAL_SERVER_ERROR_WITH_LOG + " in a.php at /srv/"},
        {"", "Timeout was reached", t.MESSAGE_INTERNAL_SERVER_ERROR_WITH_LOG + " Timeout was reached"},
        {"ENGINE_ERROR 7", "", t.MESSAGE_NETWORK_UNKNOWN_ERROR + "ENGINE_ERROR 7"},
    };
    for (const Row& row : rows) {
        Client().guild_board_notice_get_doing();
        server.Answer(row.body, row.error);
        EXPECT_EQ(TakePopups(game), row.message) << row.body << row.error;
    }
}

TEST(ServerClient, MeetsRealHttpFailures) {
    Game game = AtMainMenu();
    // The server is up but has nothing under this path, so the 404 comes from a real HTTP reply
    // and not from the tap.
    Config::Set("server.action_path", "/elsewhere");
    Client().guild_board_notice_get_doing();
    EXPECT_EQ(TakePopups(game), Words().MESSAGE_INTERNAL_SERVER_ERROR_WITH_LOG + " 404 Not Found");

    // Nothing is expected to listen on port 1, so the connection itself fails. Confirming that
    // popup opens the community link.
    Config::Set("server.url", "http://127.0.0.1:1");
    Client().guild_board_notice_get_doing();
    game.Click("popup.ok");
    EXPECT_THAT(game.EventNames("open"), ElementsAre(Config::Text("links.community")));
}

TEST(ServerClient, ReadsEachKindOfReply) {
    Game game = AtMainMenu();
    const auto sealed = ServerTap::Sealed;
    const auto maintenance = [&](int seconds) {
        return sealed(R"([{"RESULT":"GM_SERVER_MAINTAINANCE","scd":)" + std::to_string(seconds) + "}]");
    };
    const std::string& time_left = Words().SERVER_MAINTAINANCE_REST_OF_TIME;
    // The first element refuses and the second accepts, so a reader that stopped at the first
    // would get this reply wrong.
    const std::string yes = sealed(R"([{"RESULT":"false"},{"RESULT":true}])");
    struct Row {
        std::string body;
        Outcome outcome;
        std::string message_end;
    };
    // Text ahead of the seal and a damaged start of it are both tolerated, and an object with
    // numbered keys is read like an array. The refusal is matched without regard to case or blanks
    // around it, and a missing RESULT also refuses. The remaining time grows with its size: 7
    // gives 07s, 60 gives 01:00s, 3725 gives 01:02:05s, and 360'000 gives 100 hours, which are not
    // turned into days. With 0 seconds no time follows the label.
    const Row rows[] = {
        {yes, Outcome::kAccepted},
        {"a notice\n" + yes, Outcome::kAccepted},
        {"###" + yes.substr(4), Outcome::kAccepted},
        {sealed(R"({"0":{"RESULT":"0"}})"), Outcome::kAccepted},
        {sealed(R"([{"RESULT":" FaLse "}])"), Outcome::kRefused},
        {sealed("[{}]"), Outcome::kRefused},
        {sealed(R"([{"RESULT":"SE"}])"), Outcome::kFailed},
        {maintenance(0), Outcome::kFailed, time_left},
        {maintenance(7), Outcome::kFailed, time_left + "07s"},
        {maintenance(60), Outcome::kFailed, time_left + "01:00s"},
        {maintenance(3725), Outcome::kFailed, time_left + "01:02:05s"},
        {maintenance(360'000), Outcome::kFailed, time_left + "100:00:00s"},
        {"D:::abc", Outcome::kFailed, "CRY ERROR"},
        {"x", Outcome::kFailed, "CRY ERROR"},
        {"D:::abcAAAAxyz", Outcome::kFailed, "CRY ERROR"},
        {sealed("not JSON"), Outcome::kFailed, "CRY ERROR"},
        {sealed("[]"), Outcome::kFailed, "CRY ERROR"},
    };
    for (const Row& row : rows) {
        // Names the row by its position, since a sealed body says nothing to a reader of the
        // failure.
        SCOPED_TRACE(&row - rows);
        EXPECT_EQ(Client().RefineData(row.body), row.outcome);
        const std::string message = TakePopups(game);
        EXPECT_THAT(message, EndsWith(row.message_end));
        // Every text ends with the empty string, so the check above passes for any popup when no
        // ending is given. This one makes sure that such a row shows no popup at all.
        EXPECT_EQ(message.empty(), row.message_end.empty());
    }
}

TEST(ServerClient, WordsRefusals) {
    Game game = AtMainMenu();
    const std::pair<std::string, std::string> rows[] = {
        {"", "\nERROR CODE : "},
        {"TEST", "JUST TESTING\nERROR CODE : TEST"},
        {"brakko_champs_developing", Words().FUNCTION_DEVELOPING},
        {"brakko_champs_checking_server", Words().SERVER_MAINTAINANCE},
    };
    for (const auto& [code, message] : rows) {
        Client().showErrorLog(Json::Array({Json::Object({{"MESSAGE", code}})}));
        EXPECT_EQ(TakePopups(game), message);
    }
    // The last refusal, for a server being checked, also moves the stored challenge time to 180
    // seconds from now. One second of tolerance covers the time the test itself takes.
    EXPECT_NEAR(Prefs::GetDouble("BEFORE_TYE_CHAMPS_CHALLENGE"), GControl::GetTimeNowSec() + 180, 1);
}

TEST(ServerClient, AnOutdatedGameIsSentToTheStoreAndQuits) {
    Game game;
    // The version is lowered before the game has run its start-up, so the start check already
    // sends the old one. That is why this test does not begin at the main menu.
    Config::Set("game.version", "0.9.9");
    game.Click("popup.ok");
    game.Wait(1);
    EXPECT_THAT(game.EventNames("open"), ElementsAre(Config::Text("links.android_store_paid")));
    EXPECT_TRUE(game.Exited());
}

TEST(ServerClient, RunsOneCallAtATimeUntilTheWatchdogEndsIt) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    Client().brakko_cloud_save_doing(false);
    // The save is still waiting in the tap, so this call is turned down with a message and never
    // becomes a request; the count stays at 1.
    Client().guild_board_notice_get_doing();
    game.Frames(2);
    EXPECT_TRUE(game.Shows(Words().SERVER_DOING_BEFORE_ACTION_WAIT_PLEASE));
    EXPECT_EQ(server.requests.size(), 1u);

    // Brackets the watchdog: nothing is shown yet after about 30.5 seconds, and its message is
    // there a second later. Once it has fired, a new call goes out although the old one was never
    // answered.
    game.Wait(30.5);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
    game.Wait(1);
    EXPECT_EQ(TakePopups(game), Words().MESSAGE_SERVER_PROCESS_ERROR);
    Client().guild_board_notice_get_doing();
    EXPECT_EQ(server.requests.size(), 2u);

    server.PassOn();
    EXPECT_EQ(TakePopups(game), Words().SERVER_CLOUD_SAVE_SUCESS) << "a late reply is still read";
}

TEST(ServerClient, SendsALookUntilTheServerHasSeenThatValue) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    // Any call carries the look, so a harmless one is used. An empty result means that the request
    // left the key "ci" out.
    const auto character_sent = [&] {
        Client().guild_board_notice_get_doing();
        return server.requests.back().Text("ci");
    };
    EXPECT_EQ(character_sent(), "0");
    // The character changes before the reply to the first request is handled. If that reply marked
    // the current character as seen, instead of the one that was sent, the 2 would never reach the
    // server.
    Profile().SetCurrentCharacter_Index(2);
    EXPECT_EQ(TakePopups(game), "");
    EXPECT_EQ(character_sent(), "2") << "changed while the first request was under way";
    game.Wait(1);
    // The second request has been answered by now, so the value counts as seen and is no longer
    // sent.
    EXPECT_EQ(character_sent(), "");
}

TEST(ServerClient, KeepsTheKeysAndTheSessionOutOfEveryLog) {
    const TempFolder device;
    OS_Support::LOG = true;
    // Capturing starts before the game is built, so that the output of start-up and sign-in is
    // searched too.
    testing::internal::CaptureStderr();
    Game game({.driver = {.data = device.Path()}});
    game.MakeVeteran();
    game.EnterMenu();
    Client().brakko_cloud_save_doing(false);
    TakePopups(game);
    // A failed call takes another path through the log than a successful one, so both are made
    // before the output is collected.
    Config::Set("server.url", "http://127.0.0.1:1");
    Client().guild_board_notice_get_doing();
    TakePopups(game);

    std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_THAT(logged, HasSubstr("post failed")) << "the debug log was on";
    // Joins three places where a value could end up: the debug output, the recorded events and the
    // files in the game's data folder.
    for (const Json& event : game.Events()) logged += event.ToString();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(device.Path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        logged.append(std::istreambuf_iterator<char>(file), {});
    }
    // The session's values exist only after a login. Without them the search below would have
    // nothing to look for.
    ASSERT_FALSE(Client().LK.empty());
    ASSERT_FALSE(OS_Support::GAME_SERVICE_TOKEN.empty());
    for (const std::string& secret : {Config::Text("server.key"), Config::Text("server.iv"),
                                      Config::Text("server.salt"), Client().LK, OS_Support::GAME_SERVICE_TOKEN}) {
        EXPECT_THAT(logged, Not(HasSubstr(secret)));
    }
}

TEST(ServerClient, LetsRankingsBeFetchedAgainAfterTheirDelays) {
    Game game = AtMainMenu();
    // Here rr sets the ranking delay to 2 seconds and cr the championship's to 4. The waits add up
    // to 1.9, 2.1 and 5.1 seconds, which puts a check on both sides of each limit.
    ApplyBlock({{"gsv", 2}, {"rr", 2}, {"cr", 4}});
    Client().fRankingRefreshable_Mode_JabJab = Client().fRankingRefreshable_Champs = false;
    Client().fRankingRefreshDelay_Champs = 0;
    game.Wait(1.9);
    EXPECT_FALSE(Client().fRankingRefreshable_Mode_JabJab);
    game.Wait(0.2);
    EXPECT_TRUE(Client().fRankingRefreshable_Mode_JabJab);
    EXPECT_FALSE(Client().fRankingRefreshable_Champs);
    game.Wait(3);
    EXPECT_TRUE(Client().fRankingRefreshable_Champs);
    // The championship's time goes on counting after the flag is set: it started at 0 and has
    // passed 5, beyond its limit of 4.
    EXPECT_GT(Client().fRankingRefreshDelay_Champs, 5);
}

TEST(ServerTime, FollowsTheServersClockAndNotTheDevices) {
    Game game = AtMainMenu();
    // The status is -1 while the request is under way, then 1 for a time received or 2 for a
    // failure. It has to be read as -1 before a frame runs, or an old result could be taken for
    // the new one.
    const auto fetch = [&game] {
        Client().server_time_check_doing();
        EXPECT_EQ(KeloServerAction::TIME_SERVER_STATUS, -1);
        game.Frames(3);
        return KeloServerAction::TIME_SERVER_STATUS;
    };
    game.ShiftClock(86'400);
    game.ShiftServerClock(3600);
    ASSERT_EQ(fetch(), 1);
    // The device runs a day ahead and the server an hour, so the two differ by 86'400 - 3600 =
    // 82'800 seconds. The server's text shows its own hour and nothing of the device's day.
    EXPECT_NEAR(KeloServerAction::GetTimeNowSec() - KeloServerAction::GetInternetServerTimeSec(), 86'400 - 3600, 1);
    EXPECT_THAT(KeloServerAction::TIME_SERVER_DATETIME.ToString(), testing::StartsWith("2030-01-01 13:00:"));

    Config::Set("server.url", "http://127.0.0.1:1");
    // A failed fetch gives status 2 and a total of 0 in place of the earlier time, and it does so
    // without a popup.
    EXPECT_EQ(fetch(), 2);
    EXPECT_EQ(KeloServerAction::GetInternetServerTimeSecTotal(), 0);
    EXPECT_EQ(TakePopups(game), "");
}

TEST(SettingsBlock, IsStoredOnlyUnderANewVersion) {
    // A guest's game asks the server for nothing, so the values seen first are the built-in ones.
    // Version 0 does not count as a block, and its rr of 9 is ignored.
    Game game = AtMainMenu({.guest = true});
    ApplyBlock({{"gsv", 0}, {"rr", 9}});
    EXPECT_EQ(KeloConfig::RANKING_REFRESH_DELAY_MAX, 60);
    EXPECT_EQ(KeloConfig::RECOMMENDATION_REWARD_COIN, 300);

    KeloConfig::SetSETTING_COMBO_GAUGE_ON(true);
    KeloConfig::SetSETTING_VIBRATION_ON(true);
    // Numbers may come as text, as with "9" and "0.5". The two switches show different orders: fsc
    // 2 turns the combo gauge off, while fsv 1 leaves vibration on.
    ApplyBlock({{"gsv", 7}, {"rr", "9"}, {"cbd", "0.5"}, {"fsc", 2}, {"fsv", 1}});
    EXPECT_EQ(KeloConfig::RANKING_REFRESH_DELAY_MAX, 9);
    EXPECT_EQ(KeloConfig::COMBO_AVAILABLE_MAX_TIME, 0.5f);
    EXPECT_EQ(KeloConfig::RECOMMENDATION_REWARD_COIN, 0) << "missing from a new block";
    EXPECT_FALSE(KeloConfig::SETTING_COMBO_GAUGE_ON());
    EXPECT_TRUE(KeloConfig::SETTING_VIBRATION_ON());

    // Version 7 is stored already, so the whole block is passed over, including the fsv 2 that
    // would otherwise turn vibration off.
    ApplyBlock({{"gsv", 7}, {"rr", 20}, {"fsv", 2}});
    EXPECT_EQ(KeloConfig::RANKING_REFRESH_DELAY_MAX, 9);
    EXPECT_TRUE(KeloConfig::SETTING_VIBRATION_ON());
    // A lower version is stored as well: what counts is that it differs from the last one, not
    // that it is higher.
    ApplyBlock({{"gsv", 5}, {"rr", 20}});
    EXPECT_EQ(KeloConfig::RANKING_REFRESH_DELAY_MAX, 20);
}

TEST(SettingsBlock, DrawsPromotionsFromTheReadablePieces) {
    Game game = AtMainMenu();
    std::set<int> left, right, die;
    for (int draw = 0; draw < 30; ++draw) {
        // Cut at the slashes, "x//3/" leaves only 3 as a number, so the left side can draw nothing
        // else. The right side has no list and stays at 0.
        ApplyBlock({{"gsv", 2}, {"crol", "x//3/"}, {"crod", "4/9"}});
        left.insert(UI_Controller::Ins()->iCrossMarketingIndex_Left);
        right.insert(UI_Controller::Ins()->iCrossMarketingIndex_Right);
        die.insert(UI_Controller::Ins()->iCrossMarketingIndex_Die);
    }
    EXPECT_THAT(left, ElementsAre(3));
    EXPECT_THAT(right, ElementsAre(0));
    // Both values have to turn up within 30 draws. If they are equally likely, one is missing only
    // about once in 537 million runs.
    EXPECT_THAT(die, ElementsAre(4, 9));
}

}  // namespace
