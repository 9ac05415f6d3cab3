// Two game processes meet through the server's own program, in real time.

#include <csignal>
#include <fstream>
#include <thread>

#include "game/champs/Champs.h"
#include "support/BadNetwork.h"
#include "support/Process.h"
#include "support/ServerProgram.h"

namespace {

using namespace std::chrono_literals;

enum Role { kMaster, kJoiner };
enum Kind { kFriendly, kRandom };
enum Network { kGood, kBad };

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

class Meeting {
public:
    using Script = std::function<void(Game&)>;

    Meeting(Kind kind, Network network) : kind_(kind) {
        if (network == kGood) return;
        for (auto& proxy : proxies_) proxy.emplace(server_.rooms);
    }

    // The script begins with the search.
    ChildProcess Enter(Role role, Script script) {
        return ChildProcess([&] {
            Game game = AtChampionship({.driver = {.data = notes_.Path() / std::to_string(role),
                                                   .seed = role + 1u,
                                                   .account = role == kMaster ? "ann:Ann" : "bob:Bob",
                                                   .server = server_.url,
                                                   .rooms = proxies_[role] ? proxies_[role]->address : server_.rooms},
                                        .prefs = {{"CHAMPS_FRIENDLY_ROOM_NAME", "ring"}}});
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
    TempFolder notes_;
    ServerProgram server_;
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
