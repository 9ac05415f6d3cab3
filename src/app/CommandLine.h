#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "app/Options.h"

// Adds --data, --config, --server and --rooms.
void AddGameOptions(CLI::App& command_line, Options& options);

// Adds --version, reads the arguments and calls `run`. Any failure becomes one line and the exit status.
int RunProgram(CLI::App& command_line, int argc, char** argv, const std::function<void()>& run);
