#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/ChildProcess.h"

// For tests of the real programs.

struct ShellResult {
    int status = -1;
    std::string output;  // standard output and error together
};

// The project's programs are first on the path.
ShellResult Shell(const std::string& command);
// The same in the background; the child becomes the command, so that signals reach it.
ChildProcess Launch(const std::string& command);

// Polls in real time, for as long as the slowest machine might need.
bool Eventually(const std::function<bool()>& condition);

// For a test that gave up waiting on a program: whether it still runs, and if so where each of its threads waits.
std::string WhereItWaits(const ChildProcess& program);

struct VirtualScreen {
    int width = 1280, height = 960;
    // Without one, nothing answers a window's wish to fill the screen, which a desktop's manager grants.
    bool window_manager = false;
};

// An X server of this test's own, which DISPLAY names while it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(VirtualScreen screen = {});
    ~VirtualDisplay();

private:
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> window_manager_;
};
