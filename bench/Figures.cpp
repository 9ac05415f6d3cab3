/*
 * Passes measurements between processes as lines of text, each a name, a tab and a number with
 * three decimals, which the parent parses back into a map.
 */
#include "Figures.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "platform/Format.h"
#include "support/Process.h"

void PrintFigure(std::string_view name, double value) {
    fmt::print("{}\t{:.3f}\n", name, value);
    std::fflush(stdout);
}

Figures FiguresOf(const std::string& command) {
    const ShellResult result = Shell(command);
    if (result.status != 0) throw std::runtime_error(command + " failed:\n" + result.output);
    Figures figures;
    for (const std::string& line : Split(result.output, '\n')) {
        const auto fields = Split(line, '\t');
        // Lines that do not split into exactly two fields are skipped.
        if (fields.size() == 2) figures[fields[0]] = ParseDouble(fields[1]).value();
    }
    return figures;
}
