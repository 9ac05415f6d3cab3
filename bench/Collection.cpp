// The Collection's two heaviest frames. Each should fit into the 16.7 ms of a frame at 60 Hz.

#include <benchmark/benchmark.h>

#include "TheGame.h"
#include "app/Wiring.h"
#include "game/ui/UI_Controller.h"
#include "platform/Widgets.h"

namespace {

// The frame in which a change of language has all cells and previews made anew.
void BuildAllCells(benchmark::State& state) {
    Game& game = TheGame();
    UI_Controller& ui = *UI_Controller::Ins();
    for (auto _ : state) {
        state.PauseTiming();
        ui.InitStyleMenu();
        game.Frames(1);
        state.ResumeTiming();
        ui.InitStyleMenu();  // the grids are empty by now, so it builds at once
        game.Frames(1);
    }
    if (ui.arUI_DummyHit.empty()) state.SkipWithError("no cells were built");
}

// A frame of racing up and down the longest row. The drawing is the software renderer's, the slowest there is.
void ScrollHitEffects(benchmark::State& state) {
    constexpr float kPixelsAFrame = 12;
    Game& game = TheGame();
    game.Click("tab.collection");
    game.Click("collection.hits");
    game.Wait(2);
    ScrollView& row = *UI_Controller::Ins()->Style_ScrollView_Dummies_Hit;
    float direction = 1;
    for (auto _ : state) {
        if (row.Progress() == (direction > 0 ? 1 : 0)) direction = -direction;
        row.ScrollBy(direction * kPixelsAFrame);
        game.Frames(1);
        game.GetWiring().Draw();
    }
    game.Click("tab.play");
}

BENCHMARK(BuildAllCells)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollHitEffects)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
