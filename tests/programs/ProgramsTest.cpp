// The programs as a user starts them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "drive/TempFolder.h"
#include "game/texts/TD.h"
#include "platform/Config.h"
#include "platform/Json.h"
#include "support/Process.h"
#include "support/ServerProgram.h"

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

    // The labels of each `screen` of the driver, as a list of its answer's labels for each.
    static std::vector<Json> Screens(const std::string& answers) {
        std::vector<Json> screens;
        std::istringstream lines(answers);
        for (std::string line; std::getline(lines, line);) {
            std::optional<Json> answer = Json::Parse(line);
            if (answer && answer->Has("labels")) screens.push_back((*answer)["labels"]);
        }
        return screens;
    }

    // What the notice of the saved game showed at each `screen` of the driver: its text, marked when it does not fit,
    // or nothing when it was not in view.
    static std::vector<std::string> Notices(const std::string& answers) {
        std::vector<std::string> seen;
        for (const Json& labels : Screens(answers)) {
            std::string& notice = seen.emplace_back();
            for (const Json& label : labels) {
                if (label["name"].AsText() != "store-notice") continue;
                notice = label["text"].AsText() + (label["clipped"].AsBool() ? " (clipped)" : "");
            }
        }
        return seen;
    }

    // The texts of every label that the driver's answers list.
    static std::vector<std::string> Labels(const std::string& answers) {
        std::vector<std::string> texts;
        for (const Json& labels : Screens(answers)) {
            for (const Json& label : labels) texts.push_back(label["text"].AsText());
        }
        return texts;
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
        {"brakko --server-ca absent.pem", "absent.pem"},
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

// The text of the block of docs/server.md that begins with this line, each of the replacements made.
std::string DocumentedBlock(const std::string& first_line,
                            const std::vector<std::pair<std::string, std::string>>& replacements) {
    std::ifstream file(BRAKKO_SOURCE_DIR "/docs/server.md");
    const std::string doc{std::istreambuf_iterator<char>(file), {}};
    const size_t start = doc.find("```" + first_line);
    if (start == doc.npos) throw std::runtime_error("docs/server.md has no block " + first_line);
    const size_t body = doc.find('\n', start) + 1;
    std::string block = doc.substr(body, doc.find("```", body) - body);
    for (const auto& [from, to] : replacements) {
        if (block.find(from) == block.npos) throw std::runtime_error("the block " + first_line + " has no " + from);
        for (size_t at = block.find(from); at != block.npos; at = block.find(from, at + to.size())) {
            block.replace(at, from.size(), to);
        }
    }
    return block;
}

// A port on the loopback address that is free now, with port 0; or whether something listens on the one given.
sockaddr_in LoopbackPort(uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const auto* as_socket = reinterpret_cast<sockaddr*>(&address);
    const bool done = port ? connect(socket, as_socket, size) == 0
                           : bind(socket, as_socket, size) == 0 &&
                                 getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(socket);
    if (!done) address.sin_port = 0;
    return address;
}

uint16_t FreePort() { return ntohs(LoopbackPort(0).sin_port); }
bool IsListening(uint16_t port) { return LoopbackPort(port).sin_port == htons(port); }

// Debian's nginx with the site of docs/server.md in front of the server, in the current folder, as the current user,
// with the certificates of docs/server.md made out to the loopback address.
class Proxy {
public:
    Proxy(const std::string& backend, uint16_t port)
        : port_(port), process_(Launch(Configured(backend, port) + " -p . -e error.log -c nginx.conf")) {}

    // False when it could not listen there.
    bool Listens() const {
        const auto failed = [] { return Shell("grep -q emerg error.log").status == 0; };
        return Eventually([&] { return failed() || IsListening(port_); }) && !failed();
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }

    static void MakeCertificates() {
        const std::string commands = DocumentedBlock(
            "\nopenssl", {{"DNS:HOST", "IP:127.0.0.1"}, {"HOST", "127.0.0.1"}, {"    # or IP:ADDRESS", ""}});
        const ShellResult made = Shell("set -e; " + commands);
        ASSERT_EQ(made.status, 0) << made.output;
    }

private:
    static std::string Configured(const std::string& backend, uint16_t port) {
        const std::string folder = fs::current_path().string() + "/";
        std::ofstream("nginx.conf") << "daemon off;\nmaster_process off;\npid nginx.pid;\nerror_log error.log;\n"
                                       "events {}\nhttp {\n    access_log access.log;\n"
                                       "    client_body_temp_path body;\n    proxy_temp_path proxy;\n"
                                       "    fastcgi_temp_path fastcgi;\n    uwsgi_temp_path uwsgi;\n"
                                       "    scgi_temp_path scgi;\n"
                                    << DocumentedBlock("nginx",
                                                       {{"listen 443", "listen 127.0.0.1:" + std::to_string(port)},
                                                        {"/etc/ssl/brakko/", folder},
                                                        {"http://127.0.0.1:8620", backend}})
                                    << "}\n";
        std::ofstream("error.log", std::ios::trunc);
        return "nginx";
    }

    uint16_t port_;
    ChildProcess process_;
};

TEST_F(Programs, TheGameSignsInThroughTheTlsProxyOnlyWithItsAuthority) {
    const ServerProgram server("", {"--trusted-proxy", "127.0.0.1"});
    Proxy::MakeCertificates();
    std::optional<Proxy> proxy;
    for (int attempt = 0; attempt < 3 && !proxy; ++attempt) {
        proxy.emplace(server.url, FreePort());
        if (!proxy->Listens()) proxy.reset();  // the port was taken meanwhile
    }
    ASSERT_TRUE(proxy) << Shell("cat error.log").output;

    const std::string script = "wait 2\ntap title.start\nwait 3\nscreen\n";
    const std::string trusting = Drive("--data trusting --server " + proxy->Url() + " --server-ca ca.pem", script);
    EXPECT_THAT(trusting, HasSubstr("newbie.step-1")) << "the server signed the player in";
    const std::string passed_on = Shell("cat access.log").output;
    EXPECT_THAT(passed_on, HasSubstr("\"POST /action.php HTTP/1.1\" 200"));

    // Without the authority, as for a server that is down.
    const std::string host_error = TextIn(TD::ENG, &TD::MESSAGE_HOST_ERROR);
    const std::pair<std::string, std::string> kRefusals[] = {{"doubting", proxy->Url()},
                                                             {"down", "https://127.0.0.1:1"}};
    for (const auto& [data, url] : kRefusals) {
        const std::string answers = Drive("--data " + data + " --server " + url, script);
        EXPECT_THAT(Labels(answers), testing::Contains(host_error)) << data;
        EXPECT_THAT(answers, testing::Not(HasSubstr("newbie.step-1"))) << data;
    }
    EXPECT_EQ(Shell("cat access.log").output, passed_on) << "no request came through";
}

}  // namespace
