// What reading the preferences costs a start, soundness check included, for a veteran's profile shared by a number
// of accounts (the benchmark's argument): every account's keys are the veteran's own.

#include <benchmark/benchmark.h>

#include "TheGame.h"
#include "desktop/SqliteStore.h"
#include "game/online/OS_Support.h"

namespace {

PrefChanges SharedProfile(int accounts) {
    const std::string own = OS_Support::GPGS_ID;
    PrefChanges profile;
    for (const auto& [key, value] : Prefs::All()) {
        profile[key] = value;
        if (!key.starts_with(own)) continue;
        for (int other = 1; other < accounts; ++other)
            profile["account-" + std::to_string(other) + key.substr(own.size())] = value;
    }
    return profile;
}

void ReadVeteranProfile(benchmark::State& state) {
    TheGame();
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.db";
    const PrefChanges profile = SharedProfile(static_cast<int>(state.range(0)));
    if (!SqliteStore(file).Write(profile)) state.SkipWithError("the profile cannot be written");
    for (auto _ : state) {
        SqliteStore store(file);
        benchmark::DoNotOptimize(store.ReadAll());
    }
    state.counters["keys"] = static_cast<double>(profile.size());
    state.counters["kB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024;
}

BENCHMARK(ReadVeteranProfile)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
