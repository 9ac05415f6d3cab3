// Shaping and painting the play's clock, whose hundredths change every frame, as a drawn frame does.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "desktop/ShapedText.h"

namespace {

void LayOutTheClock(benchmark::State& state) {
    const Fonts fonts;
    int hundredths = 0;
    for (auto _ : state) {
        ++hundredths;
        const std::string clock =
            fmt::format("{:02}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
        const ShapedText text(
            fonts, {.spans = {{.text = clock, .bold = true}}, .size = 8, .align = Align::kLeft, .outline = 0.96f});
        benchmark::DoNotOptimize(text.Paint(4).pixels.rgba.data());
    }
}

BENCHMARK(LayOutTheClock)->Unit(benchmark::kMicrosecond);

}  // namespace
