/*
 * Drives a running server with requests such as the game sends and checks its replies and its
 * database. Signed makes a request for a Player, Seal wraps it, Send yields the whole reply array,
 * and Ask yields the one object that closes it. SignIn returns the session key that an account's
 * later requests must carry, so it comes before them. Restart brings the server up again on the
 * same data folder with the current options_, which shows what was stored and puts a changed
 * option into force. Comparing Dump before and after shows that a refused request left nothing
 * behind, and now_ is the server's clock, moved by hand.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <random>

#include "server/Action.h"
#include "server/ServerFixture.h"
#include "support/Mutated.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Gives every key of a cloud record the value "1" and adds the coins after them. A save that lacks
// some of these keys is refused as MALFORMED_REQUEST, so a test that wants its save stored starts
// from here and changes or appends single keys.
Keys FullRecord(const std::string& coins) {
    Keys record;
    for (const std::string_view key : CloudRecordKeys()) record.emplace_back(std::string(key), "1");
    record.emplace_back("c1", coins);
    return record;
}

TEST_F(Server, GivesEachAccountOneSessionKeyAndTheSettings) {
    const nlohmann::json reply = Ask({"ann"}, kStartCheck);
    EXPECT_EQ(reply["RESULT"], "true");
    EXPECT_EQ(reply["gsv"], "3");
    EXPECT_EQ(reply["cbd"], "0.38");
    EXPECT_NE(SignIn("bob").session_key, reply["lk"]);

    Restart();
    EXPECT_EQ(SignIn("ann").session_key, reply["lk"]);

    // The server goes first, so that it no longer uses the folder while that is deleted. The next
    // start finds no accounts, and the same id must then get another key.
    server_.reset();
    std::filesystem::remove_all(options_.data_folder);
    Restart();
    EXPECT_NE(SignIn("ann").session_key, reply["lk"]) << "the key must not follow from the id alone";
}

// The account does not exist yet, so up to nine requests race to create it. Whichever loses must
// answer with the key that was stored, not with one of its own. The async policy gives each check
// a thread; a deferred one would run only at get(), after the race.
TEST_F(Server, AnswersOverlappingFirstStartChecksAlike) {
    std::vector<std::future<Player>> checks;
    for (int i = 0; i < 8; ++i) checks.push_back(std::async(std::launch::async, [this] { return SignIn("ann"); }));
    const std::string key = SignIn("ann").session_key;
    for (auto& check : checks) EXPECT_EQ(check.get().session_key, key);
}

TEST_F(Server, RestoresARecordOnlyOnAFirstLoginOfItsOwner) {
    const Keys first_login = {{"firstLogin", "1"}};
    EXPECT_EQ(Ask({"ann"}, kStartCheck, first_login)["save"], "0");
    const Player ann = SignIn("ann");
    EXPECT_EQ(Ask(ann, kLoad)["MESSAGE"], "NO_CLOUD_SAVE");

    Keys record = FullRecord("500");
    record.emplace_back("gsv", "99");
    ASSERT_EQ(Ask(ann, kSave, record)["RESULT"], "true");
    Restart();

    const nlohmann::json restored = Ask({"ann"}, kStartCheck, first_login);
    EXPECT_EQ(restored["save"], "1");
    EXPECT_EQ(restored["c1"], "500");
    EXPECT_EQ(restored["gsv"], "3") << "a record cannot replace the reply's own keys";
    EXPECT_EQ(Ask(ann, kLoad)["c1"], "500");
    // The record is still stored, as the load just before shows, but without firstLogin a start
    // check hands out none of it.
    EXPECT_EQ(Ask({"ann"}, kStartCheck)["save"], "0");
    EXPECT_FALSE(Ask({"bob"}, kStartCheck, first_login).contains("c1"));
}

// A computer that has not loaded what another bought saves without it; the record keeps it all the same.
TEST_F(Server, KeepsInTheRecordWhatItHasEverOwned) {
    const Player ann = SignIn("ann");
    const auto record = [](const std::string& trainer, const std::string& fighters, const std::string& coins) {
        Keys keys = FullRecord(coins);
        for (auto& [key, value] : keys) {
            if (key == "i2") value = trainer;
            if (key == "cc11" || key == "cc15") value = fighters;
        }
        return keys;
    };
    ASSERT_EQ(Ask(ann, kSave, record("1", "1100", "300"))["RESULT"], "true");
    // The second save has neither the trainer nor the second fighter. Fighters are merged digit by
    // digit from the left, the larger digit staying: 1100 and 1010003 give 1110003. Aligned from
    // the right they would give 1011103, which would mix up different fighters.
    ASSERT_EQ(Ask(ann, kSave, record("0", "1010003", "200"))["RESULT"], "true");

    const nlohmann::json loaded = Ask(ann, kLoad);
    EXPECT_EQ(loaded["i2"], "1");
    EXPECT_EQ(loaded["cc11"], "1110003");
    EXPECT_EQ(loaded["cc15"], "1110003");
    EXPECT_EQ(loaded["c1"], "200") << "money is the last save's";
    EXPECT_EQ(loaded["i1"], "1");
}

// Every control character, among what borders on them.
std::string OddText() {
    std::string text = "Ann";
    // Appends the 32 characters from 0x00 to 0x1f one at a time, since a string built from a
    // literal that held the NUL would end there.
    for (char c = 0; c < ' '; ++c) text += c;
    return text + "\"\\\x7f\u2028권";
}

TEST_F(Server, GivesBackTextsWithControlCharactersAsTheyCame) {
    const Player ann = SignIn("ann", OddText());
    Ask(ann, "brakko_ranking_put_v4", {{"t", "1"}, {"s", "10"}});
    const Keys page = {{"type", "1"}, {"t", "1"}, {"l", "7"}, {"nr", "0"}};
    // Send and not Ask, because the ranked players stand in the array before the closing object.
    // Bob has no score on this board, so Ann is its first row.
    EXPECT_EQ(Send(Seal(Signed(SignIn("bob"), "brakko_ranking_get_v4", page).ToJson())).at(0)["nn"], OddText());

    Keys record = FullRecord("500");
    record.emplace_back("nn", OddText());
    ASSERT_EQ(Ask(ann, kSave, record)["RESULT"], "true");
    EXPECT_EQ(Ask(ann, kLoad)["nn"], OddText());
    EXPECT_EQ(Ask({"ann"}, kStartCheck, {{"firstLogin", "1"}})["nn"], OddText());
}

TEST_F(Server, KeepsATooLongNicknameCutBetweenCharacters) {
    std::string long_name;
    for (int i = 0; i < 120; ++i) long_name += "권";
    const Player ann = SignIn("ann", long_name);
    Ask(ann, "brakko_ranking_put_v4", {{"t", "1"}, {"s", "10"}});
    const Keys page = {{"type", "1"}, {"t", "1"}, {"l", "7"}, {"nr", "0"}};
    const Player bob = SignIn("bob");
    // 120 characters of three bytes each are 360 bytes, of which 85 whole characters, 255 bytes,
    // are kept. A cut inside a character would leave broken UTF-8, which a JSON parser rejects.
    EXPECT_EQ(Send(Seal(Signed(bob, "brakko_ranking_get_v4", page).ToJson())).at(0)["nn"], long_name.substr(0, 85 * 3));
    // Bob names her by the uncut nickname, so the name asked for has to be shortened the same way
    // as the stored one before the two are compared.
    EXPECT_EQ(Ask(bob, "brakko_recommendation_register", {{"rn", long_name}})["s"], "3")
        << "named as the game knows it";
}

TEST_F(Server, ReadsWhatOlderVersionsWroteWithRawControlCharacters) {
    // They escaped quotes, backslashes and five controls, and wrote the other controls raw.
    const std::string raw = "A\x01\x1f" + std::string(R"(\"\\\tB)"), meant = "A\x01\x1f\"\\\tB";
    std::string sign_in = Signed({"ann"}, kStartCheck, {{"nn", meant}}).ToJson();
    const std::string escaped = nlohmann::json(meant).dump();
    // Swaps the text after signing, quotes included, since dump() puts them around it. This relies
    // on ToJson escaping exactly as nlohmann does: if the text were not found, replace would throw
    // std::out_of_range. SignIn cannot be used here because the request has to be altered before
    // it is sealed.
    sign_in.replace(sign_in.find(escaped), escaped.size(), '"' + raw + '"');
    const nlohmann::json started = Send(Seal(sign_in)).back();
    ASSERT_EQ(started["RESULT"], "true") << sign_in;
    const Player ann{"ann", started["lk"]};
    Ask(ann, "brakko_ranking_put_v4", {{"t", "1"}, {"s", "10"}});
    const Keys page = {{"type", "1"}, {"t", "1"}, {"l", "7"}, {"nr", "0"}};
    EXPECT_EQ(Send(Seal(Signed(SignIn("bob"), "brakko_ranking_get_v4", page).ToJson())).at(0)["nn"], meant);

    // A stored record may hold a NUL too, which the cipher's zero padding kept out of any request.
    Ask(ann, kSave, FullRecord("500"));
    const std::string record = R"({"nn":")" + std::string(1, '\0') + raw + R"(", "c1":"500"})";
    // Writes past the server, straight into its database. The save just before is needed so that
    // there is a row to update, and with Ann's the only record the statement needs no condition.
    // The new record holds two keys only, which a load accepts although a save would not.
    Database(options_.data_folder / "server.db").Run("UPDATE cloud_saves SET record = ?", {record});
    const nlohmann::json loaded = Ask(ann, kLoad);
    EXPECT_EQ(loaded.value("nn", ""), std::string(1, '\0') + meant);
    EXPECT_EQ(loaded.value("c1", ""), "500");
}

TEST_F(Server, RefusesForgedRequestsAndChangesNothing) {
    const Player ann = SignIn("ann");
    const Player bob = SignIn("bob");
    Ask(ann, kSave, FullRecord("500"));
    const std::string before = Dump();

    // Adding a key after signing leaves the checksum that of the old content. In contrast,
    // bad_look is signed as it stands and is complete, so only the value that is no number can be
    // the reason to refuse it.
    wire::RequestObject tampered = Signed(ann, kSave, FullRecord("1"));
    tampered.Add("c1", "999");
    Keys bad_look = FullRecord("1");
    bad_look.emplace_back("ci", "x");
    const std::pair<wire::RequestObject, const char*> forgeries[] = {
        {tampered, "WRONG_CHECKSUM"},
        {Signed({"ann"}, kSave, FullRecord("1")), "WRONG_SESSION_KEY"},
        {Signed({"ann", bob.session_key}, kSave, FullRecord("1")), "WRONG_SESSION_KEY"},
        {Signed({"stranger", ann.session_key}, kLoad), "WRONG_SESSION_KEY"},
        {Signed({""}, kStartCheck), "WRONG_ACCOUNT"},
        {Signed({"GUEST_ID"}, kStartCheck), "WRONG_ACCOUNT"},
        {Signed({"GUEST_ID_P"}, kStartCheck), "WRONG_ACCOUNT"},
        {Signed({std::string(300, 'u')}, kStartCheck), "WRONG_ACCOUNT"},
        {Signed(ann, kSave, {{"nn", "Renamed"}, {"c1", "1"}}), "MALFORMED_REQUEST"},
        {Signed(ann, kSave, bad_look), "MALFORMED_REQUEST"},
        {Signed(ann, "drop_everything"), "UNKNOWN_ACTION"},
    };
    for (const auto& [request, code] : forgeries) {
        const nlohmann::json reply = Send(Seal(request.ToJson())).back();
        // Compares the whole object, so a refusal may carry nothing but its code.
        EXPECT_EQ(reply, nlohmann::json({{"RESULT", "false"}, {"MESSAGE", code}})) << request.ToJson();
    }
    EXPECT_EQ(Dump(), before);
}

// Requests that come at once are stored together; a refused one, which had already taken the player's new name, must
// be undone alone.
TEST_F(Server, UndoesARefusedRequestAloneAmongThoseThatCameAtOnce) {
    constexpr int kPlayers = 32;
    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) players.push_back(SignIn(fmt::format("player{}", i), "Named"));
    // Calls the game server directly instead of through HTTP. The envelope is sealed on the
    // calling thread while the capture is made, so the new threads have only the answering to do
    // and overlap more closely.
    const auto answer = [this](const wire::RequestObject& request) {
        return std::async(std::launch::async, [this, envelope = Seal(request.ToJson())] {
            return Open(server_->game_server().Answer(envelope)).back();
        });
    };
    for (int round = 0; round < 4; ++round) {
        std::vector<std::future<nlohmann::json>> saved, refused;
        for (int i = 0; i < kPlayers; ++i) {
            refused.push_back(answer(Signed(players[i], kSave, {{"nn", "Renamed"}, {"c1", "1"}})));
            saved.push_back(answer(Signed(players[i], kSave, FullRecord(std::to_string(100 * round + i)))));
        }
        // Waiting for all 64 replies before the next round fixes the order of the rounds. Within a
        // round the two requests of a player may come in either order, as the refused one changes
        // nothing. The last round is 3, so player 5 ends with 100 * 3 + 5 = 305.
        for (auto& reply : refused) EXPECT_EQ(reply.get()["MESSAGE"], "MALFORMED_REQUEST");
        for (auto& reply : saved) EXPECT_EQ(reply.get()["RESULT"], "true");
    }
    EXPECT_THAT(Dump(), Not(HasSubstr("Renamed")));
    for (int i = 0; i < kPlayers; ++i) EXPECT_EQ(Ask(players[i], kLoad)["c1"], std::to_string(300 + i));
}

TEST_F(Server, SurvivesMutatedRequestsUnchanged) {
    const Player ann = SignIn("ann");
    Ask(ann, kSave, FullRecord("500"));
    const std::string before = Dump();
    const std::string json = Signed(ann, kSave, FullRecord("500")).ToJson();

    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        // Odd rounds damage the sealed envelope, even rounds the JSON inside a sound one, so that
        // both the unsealing and the checks behind it are reached. The request repeats the record
        // already stored, which is why even an accepted one leaves the dump as it was.
        const std::string envelope = round % 2 ? Mutated(Seal(json), random) : Seal(Mutated(json, random));
        const nlohmann::json verdict = Send(envelope).back()["RESULT"];
        // Some mutations hit only what carries no meaning; the request then saves the same record again.
        ASSERT_THAT(verdict, testing::AnyOf("false", "true")) << "round " << round;
        refused += verdict == "false";
    }
    // Keeps the test from passing on mutations that change nothing: of 3000 requests at most 499
    // may be accepted.
    EXPECT_GT(refused, 2500);
    EXPECT_EQ(Dump(), before);
}

TEST_F(Server, TurnsAwayOversizedBodiesAndOtherPaths) {
    const std::string huge = "d=" + std::string(100'000, 'A');
    EXPECT_NE(Post(options_.action_path, huge).status, 200);
    EXPECT_NE(Post(options_.action_path, huge, "Transfer-Encoding: chunked").status, 200);
    EXPECT_NE(Post(options_.action_path, "x", "Content-Type: multipart/form-data; boundary=b").status, 200);
    // In a path read as a regular expression a dot would match this X too.
    EXPECT_EQ(Post("/actionXphp", "d=x").status, 404);
    // A body without the expected field still gets a sealed reply that the game can open, not a
    // bare HTTP error.
    EXPECT_EQ(Open(Post(options_.action_path, "other=1").body).back()["MESSAGE"], "MALFORMED_REQUEST");
}

TEST_F(Server, RemembersLooksAndKeepsNeitherIdNorKey) {
    const Player ann = SignIn("secret-id", "Ann'); DROP TABLE accounts; --");
    Ask(ann, kStartCheck, {{"ci", "21"}, {"pi", "14"}});
    Ask(ann, "guild_board_notice_get", {{"si", "33"}, {"pi", "-1"}});
    // The start check sets 21 and 14, the later request 33. Its -1 does not overwrite the 14, and
    // looks that were never sent stay 0. The nickname is stored letter for letter, quote and all,
    // and the accounts table is still there.
    EXPECT_THAT(Dump(), HasSubstr("|Ann'); DROP TABLE accounts; --|21|33|0|14|0|"));
    EXPECT_THAT(Dump(), Not(testing::AnyOf(HasSubstr(ann.uid), HasSubstr(ann.session_key))));
}

TEST_F(Server, TellsTheTimeAndKeepsMaintenanceByItsClock) {
    options_.maintenance_until = now_ + 125;
    Restart();
    EXPECT_EQ(Post("/server_time_check.php", "").body, "2030-01-01 12:00:00");
    EXPECT_EQ(Ask({"ann"}, kStartCheck), nlohmann::json({{"RESULT", "GM_SERVER_MAINTAINANCE"}, {"scd", "125"}}));

    // The end itself is outside the maintenance: with 125 seconds left the check is refused, with
    // none left it is answered. The clock answers during the maintenance as well.
    now_ += 125;
    EXPECT_EQ(Post("/server_time_check.php", "").body, "2030-01-01 12:02:05");
    EXPECT_EQ(Ask({"ann"}, kStartCheck)["RESULT"], "true");
}

TEST_F(Server, ComparesVersionsByNumber) {
    options_.least_version = "1.9.0";
    Restart();
    // As text, 1.10.0 would sort before 1.9.0. Parts are compared as numbers from the left, so 8
    // against 9 decides before the 99 is looked at; a missing part counts as 0, which makes 1.9
    // equal to 1.9.0, and an empty version is older than any least version here.
    const std::pair<const char*, const char*> verdicts[] = {
        {"1.8.99", "NEW_VERSION_GAME"}, {"", "NEW_VERSION_GAME"}, {"1.9", "true"}, {"1.10.0", "true"}, {"2", "true"}};
    for (const auto& [version, verdict] : verdicts) {
        EXPECT_EQ(Ask({"ann"}, kStartCheck, {{"cv", version}})["RESULT"], verdict) << version;
    }
}

TEST_F(Server, RegistersOneRecommenderAndPaysEachRewardOnce) {
    const Player ann = SignIn("ann", "Ann");
    const auto name = [this](const Player& player, const char* nickname) {
        return Ask(player, "brakko_recommendation_register", {{"rn", nickname}})["s"];
    };
    // The three numbers are the recommenders so far, those already paid for, and those that this
    // call pays for, so the first is the sum of the others. Collecting pays: the same call
    // repeated goes from 1, 0, 1 to 1, 1, 0.
    const auto collect = [&] {
        const nlohmann::json reply = Ask(ann, "brakko_recommendation_reward");
        return std::vector<std::string>{reply["rg"], reply["rr"], reply["rc"]};
    };
    EXPECT_EQ(name(ann, "Ann"), "2") << "herself";
    EXPECT_EQ(name(SignIn("bob"), "Nobody"), "2");
    EXPECT_EQ(name(SignIn("bob"), "Ann"), "3");
    EXPECT_EQ(name(SignIn("bob"), "Ann"), "1");
    EXPECT_THAT(collect(), testing::ElementsAre("1", "0", "1"));
    EXPECT_THAT(collect(), testing::ElementsAre("1", "1", "0"));

    EXPECT_EQ(name(SignIn("cy"), "Ann"), "3");
    EXPECT_EQ(name(SignIn("di"), "Ann"), "3");
    EXPECT_EQ(name(SignIn("ed"), "Ann"), "2") << "past the limit of three";
    EXPECT_THAT(collect(), testing::ElementsAre("3", "1", "2"));
}

TEST_F(Server, ReportsAFaultWhenItCannotStore) {
    const Player ann = SignIn("ann");
    Database(options_.data_folder / "server.db").RunScript("DROP TABLE cloud_saves");
    // A failed store must come back as a reply, not as a dropped connection, and must leave the
    // server able to answer the start check that follows.
    EXPECT_EQ(Ask(ann, kSave, FullRecord("500"))["RESULT"], "SE");
    EXPECT_EQ(Ask(ann, kStartCheck)["RESULT"], "true");
}

TEST_F(Server, DoesNotStartOnATakenPortOrWithABadKey) {
    const int port = std::stoi(server_->url().substr(server_->url().rfind(':') + 1));
    // The running server holds this port, and the options are still good, so the port alone can be
    // the cause. The bad key is told apart by its exception type, and is tried without naming a
    // port.
    EXPECT_THROW(HttpServer(options_, HttpServer::kLoopback, port), std::runtime_error);
    options_.envelope.key = "short";
    EXPECT_THROW(HttpServer{options_}, std::invalid_argument);
}

}  // namespace
}  // namespace server
