#include <csignal>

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

}  // namespace
