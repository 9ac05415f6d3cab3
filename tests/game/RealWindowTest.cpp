#include <csignal>
#include <map>
#include <sstream>

#include "desktop/SqliteStore.h"
#include "support/Game.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;

// From a copy, since the running game keeps its store locked.
int TotalHits(const fs::path& data) {
    const TempFolder copy;
    std::error_code absent;
    for (const char* file : {"preferences.db", "preferences.db-wal"}) fs::copy(data / file, copy.Path(), absent);
    return std::get<int>(SqliteStore(copy.Path() / "preferences.db").ReadAll()["player-1_PTOTAL_HIT"]);
}

class RealWindow : public testing::TestWithParam<std::string> {};

// A beginner's first wrong presses are refused, so pressing both keys in turn scores wherever the bags stand.
TEST_P(RealWindow, TheKeyboardAloneGetsFromTheTitleToHitsThatAreSaved) {
    const TempFolder data;
    RunInChild([&] {
        Game({.driver = {.data = data.Path()}, .prefs = {{"GAME_SERVICE/ID", "player-1"}}, .profile = {{"HIT_TOP", 0}}})
            .MakeVeteran();
    });
    const VirtualDisplay display;
    setenv("SDL_RENDER_DRIVER", GetParam().c_str(), 1);
    // The OpenGL driver is unloaded with memory still in its hands.
    if (GetParam() == "opengl") setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ChildProcess game = Launch("brakko --data " + data.Path().string());
    EXPECT_TRUE(Eventually([&] {
        Shell("xdotool search --name Brakko windowfocus %1 key --window 0 --delay 80 Return Left Right Left Right");
        return TotalHits(data.Path()) >= 3;
    })) << WhereItWaits(game);
    kill(game.Id(), SIGTERM);
    EXPECT_TRUE(game.Join());
}

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, testing::Values("opengl", "software"),
                         [](const auto& row) { return row.param; });

// The game's window once the manager shows it: before that it exists at its size but cannot take the focus, and a key
// sent to it is lost.
constexpr char kShown[] = "xdotool search --onlyvisible --name '^Brakko$' ";

// As X reports the shown window, WIDTHxHEIGHT+X+Y, or nothing while there is none.
std::string Geometry() {
    std::map<std::string, std::string> values;
    std::istringstream lines(Shell(std::string(kShown) + "getwindowgeometry --shell").output);
    for (std::string line; std::getline(lines, line);) {
        if (const size_t equals = line.find('='); equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    if (!values.contains("WIDTH")) return "";
    return values["WIDTH"] + 'x' + values["HEIGHT"] + '+' + values["X"] + '+' + values["Y"];
}

void Press(const std::string& key) { Shell(kShown + std::string("windowfocus --sync %1 key --window 0 ") + key); }

// On a screen larger than the window, under a manager that grants the whole screen as a desktop's does. The window
// comes back at the size it opened with, wherever the manager puts it.
bool Fills(bool whole_screen) {
    return Eventually([&] {
        const std::string now = Geometry();
        return whole_screen ? now == "1600x1000+0+0" : now.starts_with("1280x720+");
    });
}

TEST(RealScreen, F11AndAltEnterSwitchBothWaysAndTheNextStartOpensAsTheLastOneWasLeft) {
    struct Start {
        std::string options;
        bool full_screen;               // at first
        std::vector<std::string> keys;  // each switches
    };
    const Start starts[] = {
        {"", false, {"F11", "F11", "alt+Return"}},
        {"", true, {"alt+Return", "F11"}},
        {"--window", false, {}},
        {"", true, {"alt+KP_Enter"}},
        {"--fullscreen", true, {}},
        {"", false, {}},
    };
    const TempFolder data;
    const VirtualDisplay display({.width = 1600, .height = 1000, .window_manager = true});
    for (const auto& [options, full_screen, keys] : starts) {
        SCOPED_TRACE("brakko " + options);
        ChildProcess game = Launch("brakko --data " + data.Path().string() + " " + options);
        bool full = full_screen;
        ASSERT_TRUE(Fills(full)) << Geometry();
        for (const std::string& key : keys) {
            Press(key);
            full = !full;
            ASSERT_TRUE(Fills(full)) << key << ": " << Geometry();
        }
        kill(game.Id(), SIGTERM);
        EXPECT_TRUE(game.Join());
    }
}

}  // namespace
