// Painting the frames of the busiest play in software, as it goes on, with only the painting timed: the figure to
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
        state.PauseTiming();
        bot.Step();
        state.ResumeTiming();
        wiring.Draw();
        wiring.display.Present();
    }
    if (!game.Track().running) state.SkipWithError("the play ended early");
    BackToMenu(game);
}

BENCHMARK(PaintBusiestFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
