// The whole game without drawing. `speedup` says how many seconds of play one second of the benchmark gets through.
// With a toast, which looks on every frame for the titles and buttons that it must keep clear of.

#include <benchmark/benchmark.h>

#include "TheGame.h"
#include "app/Wiring.h"
#include "game/data/DB_Aura.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_Toast.h"
#include "platform/Time.h"

namespace {

void BusyPlay(benchmark::State& state, int mode, int aura, bool toast = false) {
    constexpr int kToastFrames = 600;
    Game& game = TheGame();
    TrackBot bot = StartBusyPlay(game, {mode, aura});
    const double start = Time::Now();
    int frame = 0;
    for (auto _ : state) {
        if (toast && frame++ % kToastFrames == 0) {
            Ui().ShowToast(UI_Toast::TOAST_POSITION_TOP, "100 Coins", kToastFrames / 60.0f + 1, true);
        }
        bot.Act();
        game.Events();
    }
    state.counters["speedup"] = benchmark::Counter(Time::Now() - start, benchmark::Counter::kIsRate);
    state.counters["hits"] = game.Track().hits;
    if (game.Track().dead) state.SkipWithError("the play ended early");
    BackToMenu(game);
}

// The play's own part of a drawn frame, in the dearest play: a frame of the game, then the draw list, the texts that
// changed and the quads handed to the painter, but no painting. A key goes down every eighth frame and up the next.
void DrawBusyPlay(benchmark::State& state) {
    Game& game = TheGame();
    TrackBot bot = StartBusyPlay(game, {.mode = SC_PlayController::PLAY_MODE_JABJAB, .aura = kFireAura, .place = 8});
    Wiring& wiring = game.GetWiring();
    std::optional<Key> held;
    int frame = 0;
    for (auto _ : state) {
        if (held) {
            game.KeyUp(*std::exchange(held, std::nullopt));
        } else if (++frame % 8 == 0 && (held = bot.RightKey())) {
            game.KeyDown(*held);
        } else {
            game.Frames(1);
        }
        wiring.Draw();
    }
    if (held) game.KeyUp(*held);
    if (game.Track().dead) state.SkipWithError("the play ended early");
    BackToMenu(game);
}

BENCHMARK(DrawBusyPlay)->Unit(benchmark::kMicrosecond)->Iterations(3000);

BENCHMARK_CAPTURE(BusyPlay, basic, SC_PlayController::PLAY_MODE_ORIGINAL, DB_Aura::arAuraIndex[0])->Iterations(5000);
BENCHMARK_CAPTURE(BusyPlay, basic_with_aura, SC_PlayController::PLAY_MODE_ORIGINAL, kFireAura)->Iterations(5000);
BENCHMARK_CAPTURE(BusyPlay, jabjab, SC_PlayController::PLAY_MODE_JABJAB, DB_Aura::arAuraIndex[0])->Iterations(5000);
BENCHMARK_CAPTURE(BusyPlay, jabjab_with_toast, SC_PlayController::PLAY_MODE_JABJAB, DB_Aura::arAuraIndex[0], true)
    ->Iterations(5000);
BENCHMARK_CAPTURE(BusyPlay, assault, SC_PlayController::PLAY_MODE_ASSAULT, DB_Aura::arAuraIndex[0])->Iterations(20000);

}  // namespace
