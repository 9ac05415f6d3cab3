/*
 * Describes the options that set up a game and runs a program around them. AddGameOptions binds
 * each option to a field of the caller's Options, which must therefore live until RunProgram has
 * parsed. RunProgram parses before it calls `run`, so `run` sees the filled fields.
 */
#include "app/CommandLine.h"

#include <csignal>
#include <cstdio>

void AddGameOptions(CLI::App& command_line, Options& options) {
    command_line.add_option("--data", options.data, "The folder for saved games")->type_name("DIR");
    command_line.add_option("--config", options.config, "Values that replace those of the default configuration")
        ->type_name("FILE");
    command_line.add_option("--server", options.server, "The game server, in place of the game's own")
        ->type_name("URL");
    command_line
        .add_option("--server-ca", options.server_ca,
                    "A certificate authority to trust for the server's, beside those of the system")
        ->type_name("FILE");
    command_line.add_option("--rooms", options.rooms, "The relay for live matches, in place of the game's own")
        ->type_name("HOST:PORT");
}

int RunProgram(CLI::App& command_line, int argc, char** argv, const std::function<void()>& run) {
    constexpr int kFailure = 1, kWrongUsage = 2;
    const std::string name = command_line.get_name();
    command_line.set_version_flag("--version", name + " " BRAKKO_VERSION);
    // A closed connection or a file over its quota is an error to handle, not the end.
    std::signal(SIGPIPE, SIG_IGN);
    // With the signal ignored, a write past the limit fails with EFBIG, which the caller can
    // handle.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        command_line.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& help_or_version) {
        // CLI::Success is itself a ParseError, so it has to be caught first; otherwise --help
        // would end as wrong usage with status 2.
        return command_line.exit(help_or_version);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", name.c_str(), error.what());
        return kWrongUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
        return kFailure;
    }
}
