// Painting one frame of the busiest play over and over, in software, with the game standing still: the figure to
// watch when changing the painter, since it moves far less between runs than the CPU of a whole scene does.

#include <benchmark/benchmark.h>

#include "TheGame.h"
#include "app/Wiring.h"
#include "game/gameplay/SC_PlayController.h"

namespace {

void PaintBusiestFrame(benchmark::State& state) {
    Game& game = TheGame();
    TrackBot bot = StartBusyPlay(game, {.mode = SC_PlayController::PLAY_MODE_JABJAB, .place = 3});
    PlayFor(game, bot, 1);
    Wiring& wiring = game.GetWiring();
    for (auto _ : state) {
        wiring.Draw();
        wiring.display.Present();
    }
    BackToMenu(game);
}

BENCHMARK(PaintBusiestFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
