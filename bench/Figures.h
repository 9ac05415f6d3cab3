#pragma once

#include <map>
#include <string>
#include <string_view>

// A process holds one game, so every measurement is a process of its own. It prints its figures, one a line.
using Figures = std::map<std::string, double>;

void PrintFigure(std::string_view name, double value);
// Runs a shell command for its figures. Throws when it fails.
Figures FiguresOf(const std::string& command);
