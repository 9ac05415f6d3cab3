// See docs/performance.md.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "Figures.h"
#include "Scenes.h"
#include "Table.h"
#include "probe/Meters.h"
#include "support/Process.h"

namespace {

// The desktop's, or else one of our own.
void OnADisplay(void (*measure)()) {
    // Declared out here so that the display lasts until measure has returned.
    std::optional<VirtualDisplay> own;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // Asked before the display is made, so that a driver named by the caller stays and one set
        // in the meantime is dropped again.
        const bool chosen = std::getenv("SDL_RENDER_DRIVER");
        own.emplace();
        if (!chosen) unsetenv("SDL_RENDER_DRIVER");
    }
    measure();
}

void RunScene(const std::string& name) {
    const auto scene = kScenes.find(name);
    if (scene == kScenes.end()) throw std::runtime_error("there is no scene " + name);
    OnADisplay(scene->second);
}

// Becomes the command, with the probe preloaded.
void LaunchProbed(const char* probe, char** command) {
    setenv("LD_PRELOAD", probe, 1);
    // PrintFigure flushes, which matters here: execvp replaces the process, and text still in the
    // buffer would be lost.
    PrintFigure("launched at", WallMs());
    execvp(command[0], command);
    // Reached only when execvp fails, since it does not return otherwise.
    throw std::runtime_error(std::string("cannot start ") + command[0]);
}

void RunBenchmarks(int argc, char** argv) {
    // Taken before Initialize, which removes the options it knows from argc: with
    // --benchmark_filter alone, argc falls from 2 to 1 and would look like a run without
    // arguments.
    const bool everything = argc == 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) throw std::runtime_error("see docs/performance.md");
    if (everything) OnADisplay(PrintTable);
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace

constexpr const char* kUsage =
    "Measures the game against a bare window of its size: see docs/performance.md.\n"
    "Usage: brakko-bench                        every figure, then every benchmark\n"
    "       brakko-bench --benchmark_filter=RE  the benchmarks that match, with Google Benchmark's options\n"
    "       brakko-bench --scene NAME           one scene in a window: busiest, tour or hour\n"
    "       brakko-bench --scene replay         the busiest frame replayed through our painter and through pixman\n";

int main(int argc, char** argv) try {
    const std::string option = argc > 1 ? argv[1] : "";
    if (option == "--help" || option == "-h") {
        std::fputs(kUsage, stdout);
    } else if (option == "--version") {
        std::puts("brakko-bench " BRAKKO_VERSION);
    } else if (option == "--scene" && argc == 3) {
        RunScene(argv[2]);
    } else if (option == "--launch" && argc > 3) {
        // Takes a probe and at least a command. argv ends in a null pointer, so the part from argv
        // + 3 on does too, as execvp demands.
        LaunchProbed(argv[2], argv + 3);
    } else {
        RunBenchmarks(argc, argv);
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "brakko-bench: %s\n", error.what());
    return 1;
}
