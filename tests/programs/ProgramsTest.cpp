// The programs as a user starts them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "drive/TempFolder.h"
#include "game/texts/TD.h"
#include "platform/Config.h"
#include "platform/Json.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Before a program: no file of it can take another byte, as on a full disk that root cannot get past either.
constexpr char kFullDisk[] = "trap '' XFSZ; ulimit -f 0; ";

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

    // The driver's answers, as one text. `before` are shell commands that set up its process.
    static std::string Drive(const std::string& options, const std::string& script, const std::string& before = "") {
        std::ofstream("script") << script;
        const ShellResult result = Shell(before + "brakko-drive " + options + " <script");
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output;
    }

    // What the notice of the saved game showed at each `screen` of the driver: its text, marked when it does not fit,
    // or nothing when it was not in view.
    static std::vector<std::string> Notices(const std::string& answers) {
        std::vector<std::string> seen;
        std::istringstream lines(answers);
        for (std::string line; std::getline(lines, line);) {
            const std::optional<Json> answer = Json::Parse(line);
            if (!answer || !answer->Has("labels")) continue;
            std::string& notice = seen.emplace_back();
            for (const Json& label : (*answer)["labels"]) {
                if (label["name"].AsText() != "store-notice") continue;
                notice = label["text"].AsText() + (label["clipped"].AsBool() ? " (clipped)" : "");
            }
        }
        return seen;
    }

    // The texts that the programs show in that language.
    static std::string TextIn(TD::LANGUAGE_TYPE language, const std::string TD::*key) {
        Config::LoadDefaults(BRAKKO_SOURCE_DIR "/config/default.toml");
        TD::Ins()->ResetLanguage(language, true);
        return TD::Ins()->*key;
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

TEST_F(Programs, DamagedStoresAreReportedAndKept) {
    // In the language of the device, which the damaged store can no longer override.
    const std::string damaged =
        TextIn(TD::KOR, &TD::STORE_NOTICE_DAMAGED_KEPT_AS) + "preferences.db.damaged-1, server.db.damaged-1";
    const std::string cannot_save = TextIn(TD::KOR, &TD::STORE_NOTICE_CANNOT_SAVE);
    // On a full disk the fresh files cannot be written either: the player hears of the damage, then of that.
    for (const char* before : {"", kFullDisk}) {
        SCOPED_TRACE(before);
        fs::remove_all("data");
        fs::create_directory("data");
        for (const char* store : {"preferences.db", "server.db"}) {
            std::ofstream(fs::path("data") / store) << "scribbled over";
        }
        const std::string answers = Drive("--data data --locale ko_KR", "screen\nwait 12\nscreen\n", before);
        EXPECT_THAT(Notices(answers), ElementsAre(damaged, *before ? cannot_save : "")) << answers;
        EXPECT_EQ(Shell("cat data/preferences.db.damaged-1 data/server.db.damaged-1").output,
                  "scribbled overscribbled over");
    }
    EXPECT_THAT(Notices(Drive("--data data", "screen\n")), ElementsAre(""));
}

TEST_F(Programs, StoresThatCannotBeWrittenAreReportedAndTheGameGoesOn) {
    // No permission would stop root, unlike a link that leads nowhere, or a limit of no bytes to what a file may grow.
    // The link is the server's alone, which the game must report as well.
    fs::create_directories("link");
    fs::create_symlink("disk/server.db", "link/server.db");
    Drive("--data full", "wait 2\ntap title.start\nwait 3\n");
    const std::string cannot_save = TextIn(TD::ENG, &TD::STORE_NOTICE_CANNOT_SAVE);
    const std::pair<const char*, const char*> kRefusals[] = {{"link", ""}, {"full", kFullDisk}};
    for (const auto& [data, before] : kRefusals) {
        const std::string answers =
            Drive(std::string("--data ") + data, "wait 2\nscreen\ntap title.start\nwait 3\nscreen\n", before);
        EXPECT_THAT(Notices(answers), testing::Contains(cannot_save)) << data;
        EXPECT_THAT(answers, HasSubstr("newbie.step-1")) << data << ": the server signed the player in";
    }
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
    ASSERT_TRUE(Eventually([] { return fs::exists("brakko/preferences.db"); }))
        << Shell("ls -l brakko").output << WhereItWaits(game);
    ExpectRefusal("brakko-drive --data brakko", "another game");
    kill(game.Id(), SIGTERM);
    EXPECT_TRUE(game.Join());
}

// Debian's own validators accept what `cmake --install` lays out for the menus and the software centres, which give the
// name and the summary in every language of the texts, and the configured version.
TEST_F(Programs, TheMenuEntriesAndTheMetadataPassTheDesktopsValidators) {
    ASSERT_EQ(Shell("cmake --install '" BRAKKO_BINARY_DIR "' --prefix installed").status, 0);
    const std::string share = "installed/share/";
    for (const char* entry : {"game.brakko.brakko", "game.brakko.brakko_free"}) {
        const ShellResult validated = Shell("desktop-file-validate " + share + "applications/" + entry + ".desktop");
        EXPECT_EQ(validated.status, 0) << entry;
        EXPECT_EQ(validated.output, "") << entry;
    }
    const std::string metadata = share + "metainfo/game.brakko.brakko.metainfo.xml";
    const ShellResult validated = Shell("appstreamcli validate --no-net --pedantic " + metadata);
    EXPECT_EQ(validated.status, 0) << validated.output;
    EXPECT_THAT(validated.output, testing::Not(testing::ContainsRegex("(^|\n)[EWIP]: "))) << validated.output;

    const std::string menu = Shell("cat " + share + "applications/game.brakko.brakko.desktop").output;
    EXPECT_THAT(menu, HasSubstr("\nName[ko]=" + TextIn(TD::KOR, &TD::APP_NAME) + "\n"));
    EXPECT_THAT(menu, HasSubstr("\nComment[zh_TW]=" + TextIn(TD::TWN, &TD::APP_SUMMARY) + "\n"));
    EXPECT_EQ(Shell("grep -c '^Name\\[' " + share + "applications/game.brakko.brakko_free.desktop").output, "15\n");
    const std::string release = Shell("grep '<release ' " + metadata).output;
    EXPECT_THAT(release, HasSubstr("version=\"" + Config::Text("game.version") + "\" date=\"" +
                                   Config::Text("game.released") + "\""));
    for (const char* size : {"48x48", "64x64", "128x128", "256x256"}) {
        EXPECT_TRUE(fs::exists(share + "icons/hicolor/" + size + "/apps/game.brakko.brakko.png")) << size;
    }
}

// `cpack -G DEB` packs what the build made, with the dependencies that the programs' libraries need. Unpacked into a
// bare folder, without the system's package manager, its game finds its data and opens its window.
TEST_F(Programs, TheDebianPackageUnpackedAnywhereOpensTheGame) {
#ifdef __SANITIZE_ADDRESS__
    // dpkg-shlibdeps takes half a minute over the sanitizers' symbols, and no player gets such a package. The game that
    // it would start is tested under the sanitizers as installed.
    GTEST_SKIP() << "packages are made of players' builds";
#endif
    const ShellResult packed = Shell("cpack -G DEB --config '" BRAKKO_BINARY_DIR "/CPackConfig.cmake' -B package");
    ASSERT_EQ(packed.status, 0) << packed.output;
    const std::string package = Shell("echo -n package/brakko_*.deb").output;
    // Besides the linked libraries, what the game opens only while it runs: libcurl, through which it speaks to its
    // server, and the fonts of its texts.
    EXPECT_THAT(Shell("dpkg-deb --field " + package + " Depends").output,
                testing::AllOf(HasSubstr("libc6"), HasSubstr("libsdl2-2.0-0"), HasSubstr("libsqlite3-0"),
                               HasSubstr("libcurl4"), HasSubstr("fonts-noto-core"), HasSubstr("fonts-noto-cjk")));
    EXPECT_THAT(Shell("dpkg-deb --field " + package + " Recommends").output,
                testing::AllOf(HasSubstr("libnotify4"), HasSubstr("xdg-utils")));
    ASSERT_EQ(Shell("dpkg-deb --extract " + package + " bare").status, 0);
    for (const char* file :
         {"usr/games/brakko-free", "usr/games/brakko-server", "usr/share/games/brakko/default.toml",
          "usr/share/applications/game.brakko.brakko.desktop", "usr/share/metainfo/game.brakko.brakko.metainfo.xml",
          "usr/share/icons/hicolor/256x256/apps/game.brakko.brakko.png"}) {
        EXPECT_TRUE(fs::exists(fs::path("bare") / file)) << file;
    }

    const VirtualDisplay display;
    ChildProcess game = Launch("bare/usr/games/brakko");
    EXPECT_TRUE(Eventually([] {
        return fs::exists("brakko/preferences.db") && Shell("xdotool search --onlyvisible --name Brakko").status == 0;
    })) << WhereItWaits(game);
    kill(game.Id(), SIGTERM);
    EXPECT_TRUE(game.Join());
}

}  // namespace
