// The whole game without drawing, played as fast as a very good player can: about eight presses a second.
// `speedup` says how many seconds of play one second of the benchmark gets through.

#include <benchmark/benchmark.h>

#include "TheGame.h"
#include "game/data/DB_Aura.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/UNIT.h"
#include "game/ui/UI_Controller.h"
#include "platform/Time.h"
#include "support/TrackBot.h"

namespace {

constexpr int kFireAura = 2001;

void StartPlay(Game& game, int mode, int aura) {
    DB_PlayerGameData::Ins()->SetCurrentAura_Index(aura);
    SC_PlayController::Ins()->Aura_Gameobject_Change(UNIT::PLAYER_ME, aura);
    SC_PlayController::Ins()->PLAY_MODE = mode;
    game.StartPlay();
}

void BusyPlay(benchmark::State& state, int mode, int aura) {
    Game& game = TheGame();
    StartPlay(game, mode, aura);
    TrackBot bot(game, mode == SC_PlayController::PLAY_MODE_ASSAULT ? 0 : 0.1);
    const double start = Time::Now();
    for (auto _ : state) {
        bot.Act();
        game.Events();
    }
    state.counters["speedup"] = benchmark::Counter(Time::Now() - start, benchmark::Counter::kIsRate);
    state.counters["hits"] = game.Track().hits;
    if (game.Track().dead) state.SkipWithError("the play ended early");
    UI_Controller::Ins()->DO_Playing_Back_To_Main();
}

BENCHMARK_CAPTURE(BusyPlay, basic, SC_PlayController::PLAY_MODE_ORIGINAL, DB_Aura::arAuraIndex[0])->Iterations(5000);
BENCHMARK_CAPTURE(BusyPlay, basic_with_aura, SC_PlayController::PLAY_MODE_ORIGINAL, kFireAura)->Iterations(5000);
BENCHMARK_CAPTURE(BusyPlay, jabjab, SC_PlayController::PLAY_MODE_JABJAB, DB_Aura::arAuraIndex[0])->Iterations(5000);
BENCHMARK_CAPTURE(BusyPlay, assault, SC_PlayController::PLAY_MODE_ASSAULT, DB_Aura::arAuraIndex[0])->Iterations(20000);

}  // namespace
