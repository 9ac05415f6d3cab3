/*
 * Compares the game with two bare windows and prints a row for each figure with its limit. Probe
 * measures a program from its launch under the preloaded frame probe, while Scene has brakko-bench
 * play a named scene; both give Figures, looked up by key. PrintTable probes the three programs
 * first, then runs the scenes one after another and prints as it goes. Start, CPU and peak memory
 * are judged against both bare windows, the rest against fixed limits. A missed limit changes only
 * the printed word; nothing is thrown for it.
 */
#include "Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "Figures.h"
#include "drive/TempFolder.h"

namespace {

constexpr double kMostStartRatio = 2, kMostCpuRatio = 4;
constexpr double kMostExtraMiB = 64, kMostGrowthMiB = 1;
constexpr double kMostFrameMs = 16;

constexpr int kStarts = 15;
constexpr int kWatchedFrames = 600;

// Without a GPU, SDL left to itself draws through emulated OpenGL, which is easy to beat.
constexpr char kBare[] = "brakko-bare";
constexpr char kBareInSoftware[] = "brakko-bare --software";

Figures Probe(const std::string& program, int frames) {
    // The link leads to the running benchmark itself, so the probe is looked for beside it,
    // whatever the working directory is.
    const auto probe = std::filesystem::read_symlink("/proc/self/exe").replace_filename(BRAKKO_PROBE);
    // The clock starts in the process that becomes the program: loading libraries counts, the shell does not.
    Figures figures =
        FiguresOf(fmt::format("BRAKKO_PROBE_FRAMES={} brakko-bench --launch '{}' {}", frames, probe.string(), program));
    // The probe reports a reading of the monotonic clock, not a duration, so the moment of launch
    // is taken off.
    figures["start"] = figures.at("first frame at") - figures.at("launched at");
    return figures;
}

// They take turns, so that all meet the same machine. A start is the median of many.
std::vector<Figures> ProbeAll(const std::vector<std::string>& programs) {
    std::vector<std::vector<double>> starts(programs.size());
    for (int round = 0; round < kStarts; ++round) {
        // With a frame count of 1 the probe ends the program at its second presented frame, which
        // keeps these runs short.
        for (size_t i = 0; i < programs.size(); ++i) starts[i].push_back(Probe(programs[i], 1).at("start"));
    }
    std::vector<Figures> all;
    for (size_t i = 0; i < programs.size(); ++i) {
        std::ranges::sort(starts[i]);
        // CPU and peak come from one long run, whose own start is replaced by the median: of 15
        // sorted starts, index 7 has seven on either side.
        all.emplace_back(Probe(programs[i], kWatchedFrames))["start"] = starts[i][kStarts / 2];
    }
    return all;
}

Figures Scene(const std::string& name) { return FiguresOf("brakko-bench --scene " + name); }

// The first frame that a press changes; the next after it is 1.
double FramesToPicture(const std::string& press) {
    // The two runs differ only in the press. The key of the first entry where they part is the
    // frame number, as text.
    const Figures with = Scene(press), without = Scene("no-" + press);
    const auto changed = std::ranges::mismatch(with, without).in1;
    // A difference in the very first entry means that the runs were not alike to begin with, so
    // the count would say nothing about the press.
    if (changed == with.begin()) throw std::runtime_error("two runs differ before the " + press);
    if (changed == with.end()) throw std::runtime_error("the " + press + " never shows");
    return std::stod(changed->first);
}

// A value equal to its limit passes; NaN compares false and so counts as missed.
const char* Verdict(double value, double limit) { return value <= limit ? "ok" : "MISSED"; }

void PrintRow(std::string_view figure, std::string_view game, std::string_view limit, std::string_view first,
              std::string_view second = "") {
    fmt::print("{:<42}{:>8}  {:<9}{:<27}{}\n", figure, game, limit, first, second);
    // Each row appears at once, even through a pipe, while the next measurement is still running.
    std::fflush(stdout);
}

void PrintAlone(std::string_view figure, double value, double limit) {
    PrintRow(figure, fmt::format("{:.2f}", value), fmt::format("{}", limit), Verdict(value, limit));
}

struct Yardsticks {
    void PrintRatio(std::string_view figure, const std::string& key, double value, double limit) const {
        // Game over bare window: 30 ms against 10 ms under a limit of 4 reads "3.00 x ok".
        const auto against = [&](double bare) {
            return fmt::format("{:7.2f} {:6.2f} x {}", bare, value / bare, Verdict(value / bare, limit));
        };
        PrintRow(figure, fmt::format("{:.2f}", value), fmt::format("{} x", limit), against(plain.at(key)),
                 against(software.at(key)));
    }

    void PrintPeak(std::string_view figure, double value) const {
        // Memory is judged by difference, not ratio: 180 MiB against 100 is +80.0 and misses the
        // limit of 64, while a game below the bare window shows a minus and passes.
        const auto against = [&](double bare) {
            return fmt::format("{:7.2f} {:+8.1f} {}", bare, value - bare, Verdict(value - bare, kMostExtraMiB));
        };
        PrintRow(figure, fmt::format("{:.2f}", value), fmt::format("+{}", kMostExtraMiB), against(plain.at("peak")),
                 against(software.at("peak")));
    }

    Figures plain, software;
};

}  // namespace

void PrintTable() {
    PrintRow("figure", "game", "at most", "bare window", "bare window, software");
    // All sixteen launches of the game in ProbeAll share this folder, so later starts meet
    // whatever earlier ones saved.
    const TempFolder data;
    const auto programs = ProbeAll({"brakko --data " + data.Path().string(), kBare, kBareInSoftware});
    const Figures& title = programs[0];
    // The indices follow the order of the list given to ProbeAll.
    const Yardsticks bare{programs[1], programs[2]};
    bare.PrintRatio("time to the title's first frame (ms)", "start", title.at("start"), kMostStartRatio);
    bare.PrintRatio("CPU per drawn frame, title (ms)", "cpu", title.at("cpu"), kMostCpuRatio);
    bare.PrintRatio("CPU per drawn frame, busiest play (ms)", "cpu", Scene("busiest").at("cpu"), kMostCpuRatio);

    PrintAlone("press to picture, step (frames)", FramesToPicture("step"), 1);
    PrintAlone("press to picture, punch (frames)", FramesToPicture("punch"), 1);

    // One run of the tour supplies five figures, so it is kept rather than played again for each.
    const Figures tour = Scene("tour");
    PrintAlone("slowest undrawn frame, death (ms)", tour.at("death"), kMostFrameMs);
    PrintAlone("slowest undrawn frame, Collection (ms)", tour.at("collection"), kMostFrameMs);
    PrintAlone("slowest undrawn frame, language (ms)", tour.at("language"), kMostFrameMs);

    bare.PrintPeak("peak memory, title (MiB)", title.at("peak"));
    bare.PrintPeak("peak memory, Collection and plays (MiB)", tour.at("peak"));
    bare.PrintPeak("peak memory, then all 16 languages (MiB)", tour.at("peak with all languages"));
    const Figures hour = Scene("hour");
    bare.PrintPeak("peak memory, an hour of play (MiB)", hour.at("peak"));
    PrintAlone("growth from 2nd to 4th quarter hour (MiB)", hour.at("growth"), kMostGrowthMiB);
}
