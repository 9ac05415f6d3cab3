#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "desktop/SqliteStore.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/Time.h"
#include "soak/Monkey.h"
#include "support/Game.h"
#include "support/Process.h"

namespace {

int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? ParseInt(text).value() : fallback;
}

// Twelve seeds in a row cover every combination.
struct Player {
    enum Standing { kNew, kVeteran, kRich };

    GameSetup Setup() const {
        GameSetup setup{.driver = {.edition = seed % 2 ? Edition::kFree : Edition::kPaid}, .guest = seed / 2 % 2 == 1};
        if (standing() != kRich) return setup;
        setup.profile = {{"USER_COIN", 50'000},          {"USER_DIAMOND", 5'000}, {"HIT_TOP", 120},
                         {"MODE_JABJAB_HIT_TOP_V3", 40}, {"TOTAL_HIT", 9'000},    {"GACHA_RANDOM_USING_COUNT", 6}};
        // The Collection opens at the current item, and this one's neighbour is won on the command pad.
        setup.profile.insert({{"COLLECTION_HIT_01", "1000000001"}, {"CURRENT_HIT_INDEX", 9}});
        return setup;
    }

    Standing standing() const { return static_cast<Standing>(seed / 4 % 3); }

    int seed;
};

std::string SetCommand(const std::string& key, const PrefValue& value) {
    constexpr const char* kTypes[] = {"int", "long", "float", "double", "bool", "string"};
    return std::visit([&](const auto& held) { return fmt::format("set {} {} '{}'", key, kTypes[value.index()], held); },
                      value);
}

// A monkey's games on one device, each in a process of its own.
class Career {
public:
    explicit Career(int seed) : player_{seed}, random_(seed) {}

    bool PlayFor(double seconds) {
        for (int start = 0; SecondsPlayed() < seconds; ++start) {
            const int game_seed = random_.Int(1, 1'000'000);
            const double length = std::min<double>(random_.Int(20, 400), seconds - SecondsPlayed());
            const bool held = ChildProcess([&] { PlayOneGame(start, game_seed, length); }).Join();
            script.EndGame();
            if (!held) return false;
        }
        return true;
    }

    double SecondsPlayed() const {
        double total = 0;
        std::ifstream lengths(lengths_file_);
        for (double seconds; lengths >> seconds;) total += seconds;
        return total;
    }

    const TempFolder folder;
    const Script script{folder.Path()};

private:
    void PlayOneGame(int start, int game_seed, double seconds) const {
        GameSetup setup = start == 0 ? player_.Setup() : GameSetup{.driver = player_.Setup().driver};
        setup.driver.seed = game_seed;
        setup.driver.now = DateTime{DateTime::Parse(setup.driver.now)->ticks + start * kTicksBetweenStarts}.ToString();
        setup.driver = script.BeginGame(setup.driver);
        Game game(setup);
        Monkey monkey(game, script, game_seed);
        if (start == 0) Introduce(game, monkey, setup.guest);
        monkey.PlayFor(seconds);
        std::ofstream(lengths_file_, std::ios::app) << Time::UnscaledNow() << '\n';
    }

    // Later starts leave the choice of account to the monkey.
    void Introduce(Game& game, Monkey& monkey, bool as_guest) const {
        if (player_.standing() != Player::kNew) game.MakeVeteran();
        for (const auto& [key, value] : PrefValues(Prefs::All())) monkey.Do(SetCommand(key, value));
        monkey.Do("wait 1");
        monkey.Do(as_guest ? "tap title.guest" : "tap title.start");
        monkey.Do("wait 1");
        if (as_guest) monkey.Do("tap popup.ok");
    }

    static constexpr int64_t kTicksBetweenStarts = 17 * 60 * 60 * DateTime::kTicksPerSecond;

    const Player player_;
    RandomGenerator random_;
    const std::filesystem::path lengths_file_ = folder.Path() / "lengths";
};

class MonkeyOfSeed : public testing::TestWithParam<int> {};

TEST_P(MonkeyOfSeed, CannotBreakTheGame) {
    const int seed = Setting("BRAKKO_MONKEY_SEED", 0) + GetParam();
    Career career(seed);
    EXPECT_TRUE(career.PlayFor(Setting("BRAKKO_MONKEY_MINUTES", 2) * 60.0)) << "To replay it:\n"
                                                                            << career.script.Text();

    fmt::print("seed {} played {:.0f} seconds and tapped", seed, career.SecondsPlayed());
    for (const auto& [button, count] : career.script.Taps()) fmt::print(" {}={}", button, count);
    fmt::print("\n");
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyOfSeed, testing::Range(0, 12));

TEST(Monkey, LeavesAScriptThatEndsInTheSameProfile) {
    Career career(9);
    ASSERT_TRUE(career.PlayFor(60));
    const TempFolder again;
    const ShellResult replay = Shell(fmt::format("sh -e '{}' '{}'", career.script.file.c_str(), again.Path().c_str()));
    EXPECT_EQ(replay.status, 0);
    EXPECT_THAT(replay.output, testing::Not(testing::HasSubstr(R"("ok":false)")));

    const auto stored = [](const TempFolder& in) { return SqliteStore(in.Path() / "data/preferences.db").ReadAll(); };
    EXPECT_THAT(stored(again),
                testing::AllOf(testing::ContainerEq(stored(career.folder)), testing::Not(testing::IsEmpty())));
}

}  // namespace
