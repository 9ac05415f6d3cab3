/*
 * Runs a script from standard input against one driver: options are parsed first, then each line
 * becomes a command whose JSON answer goes to standard output. Diagnostics about missing assets go
 * to standard error, so they do not mix with the answers.
 */
#include <cstdio>
#include <iostream>
#include <set>

#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "platform/Assets.h"
#include "platform/Format.h"

namespace {

void WarnOfMissingAssets() {
    // The set lives inside the handler and remembers kind and name together, so a repeated miss is
    // reported once, while one name missing under two kinds gives two lines.
    Assets::OnMissing([warned = std::set<std::string>()](std::string_view kind, std::string_view name) mutable {
        const std::string what = std::string(kind) + " \"" + std::string(name) + '"';
        if (warned.insert(what).second) std::fprintf(stderr, "brakko-drive: missing %s\n", what.c_str());
    });
}

void SetSize(DriverOptions& options, const std::string& size) {
    constexpr int kLargest = 8192;
    const auto sides = Split(size, 'x');
    // Anything but two readable numbers becomes 0 and fails the range check below: "1280" has one
    // part, so both sides are 0.
    options.width = sides.size() == 2 ? ParseInt(sides[0]).value_or(0) : 0;
    options.height = sides.size() == 2 ? ParseInt(sides[1]).value_or(0) : 0;
    if (std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLargest) {
        throw CLI::ValidationError("--size", "must look like 1280x720");
    }
}

void RunScript(const DriverOptions& options) {
    WarnOfMissingAssets();
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        const std::string_view command = Trimmed(line);
        if (command.empty() || command.starts_with('#')) continue;
        const Json answer = RunCommand(driver, command);
        // The flush lets a program at the other end of a pipe read each answer before it sends the
        // next command.
        std::cout << answer.ToString() << std::endl;
        // Tested after printing, so "quit" is answered too; the end of the input also ends the
        // loop.
        if (command == "quit") return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    Options shared;
    std::string edition = "paid";
    CLI::App command_line("Plays the game from a script, without a window or sound.", "brakko-drive");
    command_line.footer(CommandSummary());
    AddGameOptions(command_line, shared);
    command_line.option_defaults()->always_capture_default();
    command_line.add_option("--edition", edition, "The edition")->check(CLI::IsMember({"free", "paid"}));
    command_line.add_option("--seed", options.seed, "The seed of the game's random numbers");
    command_line.add_option("--locale", options.locale, "The device's language");
    command_line.add_option("--now", options.now, "The date and time at the start");
    command_line.add_option("--account", options.account, "Who signs in")->type_name("ID:NICKNAME");
    // A function option has no variable to show a default from, so the help text repeats the one
    // in DriverOptions; change both together.
    command_line.add_option_function<std::string>("--size", std::bind_front(SetSize, std::ref(options)), "In pixels")
        ->type_name("WxH [1280x720]");
    command_line.add_flag("--window", options.window, "Draw every frame in a real window");
    command_line.add_flag("--realtime", options.realtime, "Pace frames by the real clock");
    return RunProgram(command_line, argc, argv, [&] {
        options.data = shared.data;
        options.config = shared.config;
        options.server = shared.server;
        options.server_ca = shared.server_ca;
        options.rooms = shared.rooms;
        options.edition = edition == "free" ? Edition::kFree : Edition::kPaid;
        RunScript(options);
    });
}
