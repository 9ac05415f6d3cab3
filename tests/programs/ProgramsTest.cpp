// The programs as a user starts them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "drive/TempFolder.h"
#include "platform/Config.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Programs : public testing::Test {
protected:
    Programs() {
        fs::current_path(folder_.Path());
        setenv("XDG_DATA_HOME", folder_.Path().c_str(), 1);
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    }

    static void ExpectRefusal(const std::string& command, const std::string& named) {
        const ShellResult result = Shell(command + " </dev/null");
        EXPECT_GT(result.status, 0) << command;
        EXPECT_THAT(result.output, HasSubstr(named)) << command;
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }

    // The driver's answers, as one text.
    static std::string Drive(const std::string& options, const std::string& script) {
        std::ofstream("script") << script;
        const ShellResult result = Shell("brakko-drive " + options + " <script");
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output;
    }

    TempFolder folder_;
};

TEST_F(Programs, EachHasHelpAndTheConfiguredVersion) {
    Config::LoadDefaults(BRAKKO_SOURCE_DIR "/config/default.toml");
    for (const std::string program :
         {"brakko", "brakko-free", "brakko-drive", "brakko-bake", "brakko-server", "brakko-bench", "brakko-bare"}) {
        const ShellResult help = Shell(program + " --help"), version = Shell(program + " --version");
        EXPECT_EQ(help.status, 0) << program;
        EXPECT_THAT(help.output, HasSubstr("Usage: " + program));
        EXPECT_EQ(version.status, 0) << program;
        EXPECT_EQ(version.output, program + ' ' + Config::Text("game.version") + '\n');
    }
}

TEST_F(Programs, NameWhatIsWrongInOneLine) {
    std::ofstream("typo.toml") << "[game]\nversoin = '2'";
    const std::pair<const char*, const char*> kMistakes[] = {
        {"brakko", "no display"},
        {"DISPLAY=:65000 brakko-free", "cannot open a window"},
        {"brakko --colour", "--colour"},
        {"brakko --config typo.toml", "game.versoin"},
        {"brakko --config absent.toml", "absent.toml"},
        {"brakko --server example", "--server"},
        {"brakko-drive --size 12", "--size"},
        {"brakko-drive --now tomorrow", "--now"},
        {"brakko-drive --account nobody", "--account"},
        {"brakko-drive --edition gold", "--edition"},
    };
    for (const auto& [command, named] : kMistakes) ExpectRefusal(command, named);
}

TEST_F(Programs, ADamagedStoreIsReportedAndKept) {
    fs::create_directory("data");
    std::ofstream("data/preferences.db") << "scribbled over";
    EXPECT_THAT(Drive("--data data", "screen\n"), HasSubstr(R"("text":"The saved game was damaged.)"));
    EXPECT_EQ(Shell("cat data/preferences.db.damaged-1").output, "scribbled over");
    EXPECT_THAT(Drive("--data data", "screen\n"), testing::Not(HasSubstr("damaged")));
}

TEST_F(Programs, AStoreThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    // A link that leads nowhere, since no permission would stop root.
    fs::create_directory("data");
    fs::create_symlink("disk/preferences.db", "data/preferences.db");
    const std::string answers = Drive("--data data", "set A int 1\nwait 2\nscreen\n");
    EXPECT_THAT(answers, HasSubstr(R"("text":"Cannot save)"));
    EXPECT_THAT(answers, HasSubstr("title.start"));
}

TEST_F(Programs, TheSameScriptGivesTheSameAnswers) {
    const std::string script = "wait 2\ntap title.start\nwait 8\nscreen\nget player-1_PGAME_RUN_COUNT\nshot end.png\n";
    const std::string first = Drive("--seed 5", script);
    fs::rename("end.png", "first.png");
    EXPECT_EQ(Drive("--seed 5", script), first);
    EXPECT_THAT(first, HasSubstr(R"("value":1})"));
    EXPECT_EQ(Shell("cmp first.png end.png").status, 0);
}

TEST_F(Programs, TheInstalledGameRunsFromAnywhereAndKeepsASecondOneOut) {
    ASSERT_EQ(Shell("cmake --install '" BRAKKO_BINARY_DIR "' --prefix installed").status, 0);
    const VirtualDisplay display;
    ChildProcess game = Launch("installed/bin/brakko");
    ASSERT_TRUE(Eventually([] { return fs::exists("brakko/preferences.db"); }));
    ExpectRefusal("brakko-drive --data brakko", "another game");
    kill(game.Id(), SIGTERM);
    EXPECT_TRUE(game.Join());
}

}  // namespace
