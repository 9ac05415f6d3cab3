// Two game processes meet through the server's own program, in real time.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "app/Wiring.h"
#include "game/champs/Champs.h"
#include "server/Relay.h"
#include "support/BadNetwork.h"
#include "support/Process.h"
#include "support/ServerProgram.h"

namespace {

using namespace std::chrono_literals;

enum Role { kMaster, kJoiner };
enum Kind { kFriendly, kRandom };
enum Network { kGood, kBad };
enum Servers { kShared, kOwn };  // the servers' own program, or each game its own and the first one's relay

// Waited for the loser's confirm of a random match, shortened from a minute.
constexpr int kLosersConfirmWait = 3;

// Frames never run faster than the clock, so a busy machine cannot set off a watchdog of the game.
void PlayUntil(Game& game, const std::function<bool()>& condition) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames > 60 * 60)
            throw DriverError("waited in vain; the screen shows " + testing::PrintToString(game.Texts()));
        std::this_thread::sleep_for(16ms);
        game.Frames(1);
    }
}

void AwaitBell(Game& game) {
    PlayUntil(game, [&] { return game.Track().running || !Verdict().empty(); });
}

// Plays well, and no faster than the clock, until the board comes.
std::string PlayToTheEnd(Game& game) {
    TrackBot bot(game);
    for (int frames = 0; Verdict().empty(); ++frames) {
        if (frames > 60 * 90) throw DriverError("the match never ended");
        std::this_thread::sleep_for(16ms);
        bot.Step();
    }
    return Verdict();
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The board's button leads on.
void LeaveTheBoard(Game& game) {
    TakePopups(game);
    game.Click("end.retry");
    game.WaitFor("champs.ai");
}

class Meeting {
public:
    using Script = std::function<void(Game&)>;

    Meeting(Kind kind, Network network, std::string nickname = "", Servers servers = kShared,
            std::string locale = "en_US")
        : kind_(kind), nickname_(std::move(nickname)), servers_(servers), locale_(std::move(locale)) {
        // A port that is free, in place of the configured one that other programs may be on.
        const uint16_t rooms_port = server::Relay({"127.0.0.1", 0}).address().port;
        std::ofstream(notes_.Path() / "config.toml") << "rooms.port = " << rooms_port << "\n";
        if (network == kGood) return;
        for (auto& proxy : proxies_) proxy.emplace(server_.rooms);
    }

    // The script begins with the search.
    // The player's game at the championship, on the data of the last one.
    Game Open(Role role) const {
        return AtChampionship({.driver = {.data = notes_.Path() / std::to_string(role),
                                          .config = notes_.Path() / "config.toml",
                                          .seed = role + 1u,
                                          .locale = locale_,
                                          .account = (role == kMaster ? "ann:Ann" : "bob:Bob") + nickname_,
                                          .server = servers_ == kOwn ? "" : server_.url,
                                          .rooms = servers_ == kOwn ? ""
                                                   : proxies_[role] ? proxies_[role]->address
                                                                    : server_.rooms},
                               .prefs = {{"CHAMPS_FRIENDLY_ROOM_NAME", "ring"}}});
    }

    ChildProcess Enter(Role role, Script script) {
        return ChildProcess([&] {
            Game game = Open(role);
            if (role == kJoiner) Tell("joiner is ready");
            Await(role == kMaster ? "joiner is ready" : "room is made");
            game.Click(kind_ == kFriendly ? "champs.friendly" : "champs.random");
            PlayUntil(game, [] { return Rooms::Get().PlayerId() != 0; });
            Tell("room is made");
            script(game);
        });
    }

    // Waits for the board, and checks that the profile agrees with it.
    std::string Result(Game& game) const {
        PlayUntil(game, [] { return !Verdict().empty(); });
        const std::string verdict = Verdict();
        const bool won = verdict == "win";
        EXPECT_EQ(Wins(), won);
        const int points = kind_ == kFriendly ? 1500 : won ? 1525 : 1488;
        EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), points);
        EXPECT_EQ(TakePopups(game), "");
        EXPECT_EQ(PointsAfterAClaimedWin(game), points) << "it counts once, and a friendly match never";
        return verdict;
    }

    // As a game would that sent its confirm once more, or sent one for a friendly match.
    static int PointsAfterAClaimedWin(Game& game) {
        constexpr int kUnanswered = INT_MIN, kOpponentDied = 2;
        Profile().CHAMPS_LADDER_POINT_DIFF = kUnanswered;
        KeloServerAction::Ins()->brakko_champs_match_confirm_doing(kOpponentDied);
        PlayUntil(game, [] { return Profile().CHAMPS_LADDER_POINT_DIFF != kUnanswered; });
        return Profile().CHAMPS_LADDER_POINT();
    }

    int Wins() const {
        return kind_ == kFriendly ? Profile().TOTAL_CHAMPS_FRIENDLY_WIN() : Profile().TOTAL_CHAMPS_REAL_WIN();
    }

    void Tell(const std::string& news) const { std::ofstream(notes_.Path() / news); }
    bool WasTold(const std::string& news) const { return std::filesystem::exists(notes_.Path() / news); }

private:
    void Await(const std::string& news) const {
        if (!Eventually([&] { return WasTold(news); })) throw DriverError("never heard: " + news);
    }

    Kind kind_;
    std::string nickname_;  // after the name
    Servers servers_;
    std::string locale_;
    TempFolder notes_;
    ServerProgram server_{"server.losers_confirm_wait = " + std::to_string(kLosersConfirmWait)};
    std::array<std::optional<BadNetwork>, 2> proxies_;
};

class TwoGames : public testing::TestWithParam<std::tuple<Kind, Network>> {
protected:
    Meeting meeting_{std::get<Kind>(GetParam()), std::get<Network>(GetParam())};
};

TEST_P(TwoGames, AgreeOnAKnockout) {
    ChildProcess winner = meeting_.Enter(kJoiner, [&](Game& game) {
        AwaitBell(game);
        EXPECT_TRUE(game.Shows("Ann"));
        PlayUntil(game, [&] { return game.Track().passion < 1; });
        TrackBot(game).PlayUntil(30);
        EXPECT_EQ(meeting_.Result(game), "win");
    });
    ChildProcess loser = meeting_.Enter(kMaster, [&](Game& game) {
        AwaitBell(game);
        TrackBot(game).PlayUntil(6);
        EXPECT_EQ(meeting_.Result(game), "lose");
        EXPECT_FALSE(Rival().player->isDie) << "every replayed press was right";
    });
    EXPECT_TRUE(winner.Join());
    EXPECT_TRUE(loser.Join());
}

TEST_P(TwoGames, AgreeOnOneWinnerOfADoubleDeath) {
    const auto miss = [&](Game& game) {
        AwaitBell(game);
        const bool is_master = Rooms::Get().PlayerId() == 1;
        // No frame runs meanwhile, so neither hears of the other's death before its own.
        meeting_.Tell(is_master ? "master is at the bell" : "joiner is at the bell");
        Eventually(
            [&] { return meeting_.WasTold("master is at the bell") && meeting_.WasTold("joiner is at the bell"); });
        UI_Controller::Ins()->DO_Playing_Button_Die();
        meeting_.Tell(meeting_.Result(game));
    };
    ChildProcess master = meeting_.Enter(kMaster, miss), joiner = meeting_.Enter(kJoiner, miss);
    EXPECT_TRUE(master.Join());
    EXPECT_TRUE(joiner.Join());
    EXPECT_TRUE(meeting_.WasTold("win") && meeting_.WasTold("lose"));
}

INSTANTIATE_TEST_SUITE_P(, TwoGames,
                         testing::Combine(testing::Values(kFriendly, kRandom), testing::Values(kGood, kBad)),
                         [](const auto& test) {
                             return std::string(std::get<Kind>(test.param) == kFriendly ? "Friendly" : "Random") +
                                    (std::get<Network>(test.param) == kBad ? "OnABadNetwork" : "");
                         });

// One game stands still in the midst of a match, its connection up (no frames) or with it (stopped), and comes
// back with presses to make. The other, which stayed, wins; the one that stood still loses.
struct Standstill {
    const char* name;
    bool stops_the_process;
    int seconds;  // past the relay's and the game's own 10 s; 0 until the other's play watchdog has fired
};

constexpr Standstill kStandstills[] = {
    {"Stopped", true, 12}, {"Frozen", false, 12}, {"FrozenPastTheWatchdog", false, 0}};

using AStandingGame = testing::TestWithParam<Standstill>;

TEST_P(AStandingGame, LosesToTheOneWhoStayed) {
    const Standstill standstill = GetParam();
    const bool until_the_watchdog = standstill.seconds == 0;
    Meeting meeting(kRandom, kGood);
    ChildProcess stood = meeting.Enter(kMaster, [&](Game& game) {
        AwaitBell(game);
        meeting.Tell("standing");
        if (standstill.stops_the_process) {
            std::raise(SIGSTOP);
        } else if (until_the_watchdog) {
            // Back before its own 10 s, it finds its loss announced; or, on a slow machine, it has left.
            ASSERT_TRUE(Eventually([&] { return meeting.WasTold("won"); }));
        } else {
            std::this_thread::sleep_for(std::chrono::seconds(standstill.seconds));
        }
        // The presses made meanwhile come first, and then it plays as well as it can.
        TrackBot(game).PlayUntil(30);
        EXPECT_EQ(PlayToTheEnd(game), "lose");
        std::printf("%s: the one who stood still was told \"%s\"\n", standstill.name, TakePopups(game).c_str());
        EXPECT_EQ(Profile().TOTAL_CHAMPS_REAL_WIN(), 0);
        EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), 1488);
        LeaveTheBoard(game);
    });
    ChildProcess stayer = meeting.Enter(kJoiner, [&](Game& game) {
        AwaitBell(game);
        PlayUntil(game, [&] { return meeting.WasTold("standing"); });
        const auto start = std::chrono::steady_clock::now();
        // Pressing nothing, so that the presses of the one that stood still would decide, were they let in. The
        // play watchdog counts the game's own time, which runs as fast as it can while the other waits for it.
        if (until_the_watchdog) {
            ASSERT_TRUE(game.WaitUntil([] { return !Verdict().empty(); }, 40));
        } else {
            PlayUntil(game, [] { return !Verdict().empty(); });
        }
        meeting.Tell("won");
        EXPECT_EQ(Verdict(), "win");
        std::printf("%s: the one who stayed won after %.1f s\n", standstill.name, SecondsSince(start));
        if (until_the_watchdog) {
            EXPECT_EQ(TakePopups(game), Words().CHAMPS_REAL_ERROR_LONG_TIME);
        }
        EXPECT_EQ(Profile().TOTAL_CHAMPS_REAL_WIN(), 1);
        PlayUntil(game, [] { return Profile().CHAMPS_LADDER_POINT() == 1525; });
        LeaveTheBoard(game);
    });
    if (standstill.stops_the_process) {
        ASSERT_TRUE(Eventually([&] { return meeting.WasTold("standing"); }));
        std::this_thread::sleep_for(std::chrono::seconds(standstill.seconds));
        kill(stood.Id(), SIGCONT);
    }
    EXPECT_TRUE(stayer.Join());
    EXPECT_TRUE(stood.Join());
}

INSTANTIATE_TEST_SUITE_P(, AStandingGame, testing::ValuesIn(kStandstills),
                         [](const auto& test) { return std::string(test.param.name); });

// A relay that runs in a game goes with it.
using ARelayInAKilledGame = testing::TestWithParam<Kind>;

TEST_P(ARelayInAKilledGame, LeavesTheWinToTheOther) {
    Meeting meeting(GetParam(), kGood, "", kOwn);
    const auto play = [&](Game& game) {
        AwaitBell(game);
        if (game.GetWiring().relay_finder.RunsRelay()) {
            meeting.Tell("killed");
            std::raise(SIGKILL);
        }
        PlayUntil(game, [&] { return meeting.WasTold("killed"); });
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(PlayToTheEnd(game), "win");
        std::printf("the relay's host killed: the one who stayed won after %.1f s\n", SecondsSince(start));
        EXPECT_EQ(meeting.Wins(), 1);
        LeaveTheBoard(game);
    };
    ChildProcess master = meeting.Enter(kMaster, play), joiner = meeting.Enter(kJoiner, play);
    const bool master_stayed = master.Join(), joiner_stayed = joiner.Join();
    EXPECT_NE(master_stayed, joiner_stayed) << "one was killed, and the other passed";
    EXPECT_TRUE(meeting.WasTold("killed"));
}

INSTANTIATE_TEST_SUITE_P(, ARelayInAKilledGame, testing::Values(kFriendly, kRandom),
                         [](const auto& test) { return std::string(test.param == kFriendly ? "Friendly" : "Random"); });

// The loser of a random match kills his game before it confirms: the winner's confirm scores him all the same.
TEST(AKilledLoser, LosesOnTheLadderAndIsToldSoAtHisNextStart) {
    Meeting meeting(kRandom, kGood);
    ChildProcess loser = meeting.Enter(kMaster, [&](Game& game) {
        AwaitBell(game);
        meeting.Tell("killed");
        std::raise(SIGKILL);
    });
    ChildProcess winner = meeting.Enter(kJoiner, [&](Game& game) {
        AwaitBell(game);
        EXPECT_EQ(PlayToTheEnd(game), "win");
        PlayUntil(game, [] { return Profile().CHAMPS_LADDER_POINT() == 1525; });
    });
    EXPECT_TRUE(winner.Join());
    loser.Join();
    ASSERT_TRUE(meeting.WasTold("killed"));

    std::this_thread::sleep_for(std::chrono::seconds(kLosersConfirmWait));
    EXPECT_TRUE(ChildProcess([&] {
                    Game game = meeting.Open(kMaster);
                    EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), 1488);
                    game.Click("champs.ai");
                    game.WaitFor("popup.ok");
                    EXPECT_EQ(TakePopups(game), "Score was updated as the previous champion match ended abnormally.");
                    EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), 1488);
                    EXPECT_EQ(Meeting::PointsAfterAClaimedWin(game), 1488) << "a late confirm changes nothing";
                }).Join());
}

// Every plate shrinks or cuts a nickname of 32 characters to fit, in the fonts of every language.
using LongNicknames = testing::TestWithParam<std::string>;

TEST_P(LongNicknames, FitTheirPlates) {
    Meeting meeting(kFriendly, kGood, " the Unbeatable Punch Champio", kShared, GetParam());
    const auto play = [&](Game& game) {
        const auto plates = [&] {
            std::vector<std::string> seen;
            for (const SeenLabel& label : game.Labels()) {
                if (label.text.find("Unbeatable") == std::string::npos) continue;
                EXPECT_FALSE(label.clipped) << label.name << ": " << label.text;
                seen.push_back(label.name);
            }
            return seen;
        };
        AwaitBell(game);
        EXPECT_THAT(TextsOf(game, "nickname"), Contains("Ann the Unbeatable Punch Champio"));
        EXPECT_THAT(TextsOf(game, "nickname"), Contains("Bob the Unbeatable Punch Champio"));
        EXPECT_THAT(plates(), ElementsAre("nickname", "nickname", "nickname")) << "the own, the other's, the bar's";
        TrackBot(game).PlayUntil(3);
        UI_Controller::Ins()->DO_Playing_Button_Die();
        PlayUntil(game, [] { return !Verdict().empty(); });
        LeaveTheBoard(game);
        EXPECT_THAT(plates(), testing::AllOf(Contains("nickname"), Contains("own nickname"), Contains("ranked player")))
            << "the bar's, the championship's and the ladder's";
    };
    ChildProcess master = meeting.Enter(kMaster, play), joiner = meeting.Enter(kJoiner, play);
    EXPECT_TRUE(master.Join());
    EXPECT_TRUE(joiner.Join());
}

INSTANTIATE_TEST_SUITE_P(, LongNicknames, testing::Values("en_US", "de_DE", "ru_RU", "ja_JP", "th_TH"),
                         [](const auto& test) { return test.param; });

struct Phase {
    const char* name;
    bool (*has_come)(Game& game);
};

constexpr Phase kPhases[] = {
    {"Meeting", [](Game&) { return true; }},
    {"StartWait", [](Game&) { return LiveMatch().isPvPPlaying; }},
    {"Countdown", [](Game&) { return LiveMatch().isPvPPlaying && !LiveMatch().isPvPStart; }},
    {"Play", [](Game& game) { return game.Track().running; }},
    {"Death",
     [](Game& game) {
         if (game.Track().running) UI_Controller::Ins()->DO_Playing_Button_Die();
         return game.Track().dead;
     }},
};

using AKilledGame = testing::TestWithParam<std::tuple<Role, Phase>>;

TEST_P(AKilledGame, LeavesTheWinToTheOther) {
    const Role victim = std::get<Role>(GetParam());
    Meeting meeting(victim == kMaster ? kRandom : kFriendly, kGood);
    ChildProcess killed = meeting.Enter(victim, [&](Game& game) {
        // A master that vanished before anyone came would leave nobody to win.
        if (victim == kMaster) PlayUntil(game, [&] { return meeting.WasTold("survivor is in"); });
        PlayUntil(game, [&] { return std::get<Phase>(GetParam()).has_come(game); });
        meeting.Tell("killed");
        std::raise(SIGKILL);
    });
    ChildProcess survivor = meeting.Enter(victim == kMaster ? kJoiner : kMaster, [&](Game& game) {
        meeting.Tell("survivor is in");
        PlayUntil(game, [] { return !LiveMatch().isConnecting; });
        if (LiveMatch().isPvPPlaying) {
            EXPECT_EQ(meeting.Result(game), "win");
            game.Click("end.retry");
        }
        EXPECT_EQ(meeting.Wins(), 1);
        game.WaitFor("champs.ai");
    });
    EXPECT_TRUE(survivor.Join());
    killed.Join();
    EXPECT_TRUE(meeting.WasTold("killed"));
}

INSTANTIATE_TEST_SUITE_P(, AKilledGame, testing::Combine(testing::Values(kMaster, kJoiner), testing::ValuesIn(kPhases)),
                         [](const auto& test) {
                             return std::string(std::get<Role>(test.param) == kMaster ? "Master" : "Joiner") + "In" +
                                    std::get<Phase>(test.param).name;
                         });

}  // namespace
