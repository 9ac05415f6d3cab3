#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

// Splits a line as a shell would: at blanks, with single and double quotes and backslashes.
std::vector<std::string> SplitWords(std::string_view line);

// Carries out one line of a script. A mistake in it is answered, not thrown.
Json RunCommand(Driver& driver, std::string_view line);

// A line for each command, for --help.
std::string CommandSummary();
