#include "soak/Script.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "drive/Commands.h"

namespace {

// A relay of its own, so that it meets no other game on this machine.
constexpr char kConfig[] = "rooms.port = 0";

}  // namespace

Script::Script(const std::filesystem::path& folder) : file(folder / "replay.sh"), folder_(folder) {
    std::ofstream(folder / "config.toml") << kConfig;
    Add("folder=${1:-$(mktemp -d)}");
    Add(fmt::format("echo '{}' >\"$folder/config.toml\"", kConfig));
}

DriverOptions Script::BeginGame(DriverOptions options) const {
    Add(fmt::format(R"(brakko-drive --data "$folder/data" --config "$folder/config.toml" )"
                    "--edition {} --seed {} --now '{}' <<'END'",
                    options.edition == Edition::kFree ? "free" : "paid", options.seed, options.now));
    options.data = folder_ / "data";
    options.config = folder_ / "config.toml";
    return options;
}

void Script::Add(const std::string& line) const { std::ofstream(file, std::ios::app) << line << '\n'; }

void Script::EndGame() const { Add("END"); }

std::string Script::Text() const { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

std::map<std::string, int> Script::Taps() const {
    std::map<std::string, int> taps;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("tap ")) ++taps[SplitWords(line)[1]];
    }
    return taps;
}
