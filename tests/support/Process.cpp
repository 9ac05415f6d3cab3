#include "support/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

// With no session bus named, opening the video forks a launcher for one, even where no display answers, and under
// AddressSanitizer that child can wait for ever on a lock of the allocator that it was forked holding. A bus that
// refuses at once is enough, for the programs that a test starts and for the windows of its own.
constexpr char kRefusingBus[] = "unix:path=/dev/null";
constexpr char kManaged[] = "WINDOW_MANAGER_RUNS";

std::string WithPrograms(const std::string& command) {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return "export PATH='" + programs.string() + "':\"$PATH\" SDL_AUDIODRIVER=dummy " +
           "DBUS_SESSION_BUS_ADDRESS=\"${DBUS_SESSION_BUS_ADDRESS:-" + kRefusingBus + "}\"; " + command;
}

void Become(const std::string& command) {
    execl("/bin/sh", "sh", "-c", WithPrograms("exec " + command).c_str(), nullptr);
    throw std::runtime_error("cannot start " + command);
}

}  // namespace

ShellResult Shell(const std::string& command) {
    ShellResult result;
    FILE* pipe = popen(WithPrograms("exec 2>&1; " + command).c_str(), "r");
    if (!pipe) return result;
    for (int c; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
    if (const int status = pclose(pipe); WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

ChildProcess Launch(const std::string& command) {
    return ChildProcess([&] { Become(command); });
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 2min; !condition(); std::this_thread::sleep_for(50ms)) {
        if (steady_clock::now() > deadline) return false;
    }
    return true;
}

std::string WhereItWaits(const ChildProcess& program) {
    const std::string id = std::to_string(program.Id());
    std::string state;
    std::ifstream("/proc/" + id + "/stat") >> state >> state >> state;
    if (state.empty() || state == "Z") return "the program has ended";
    return Shell("for task in /proc/" + id + "/task/*; do cat $task/comm; done | sort | uniq -c; " +
                 "command -v gdb >/dev/null && gdb -batch -nx -p " + id + " -ex 'thread apply 1 bt 16' 2>/dev/null | " +
                 "grep '^#'")
        .output;
}

// The server picks a free number, and writes it once it takes connections.
VirtualDisplay::VirtualDisplay(VirtualScreen screen) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const std::string size = std::to_string(screen.width) + 'x' + std::to_string(screen.height);
    server_.emplace([&] {
        dup2(ends[1], STDOUT_FILENO);
        Become("Xvfb -displayfd 1 -screen 0 " + size + "x24 -nolisten tcp -noreset 2>/dev/null");
    });
    close(ends[1]);
    std::string name = ":";
    for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) name += c;
    close(ends[0]);
    if (name == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_RENDER_DRIVER", "software", /*replace=*/0);
    setenv("DBUS_SESSION_BUS_ADDRESS", kRefusingBus, /*replace=*/0);
    if (!screen.window_manager) return;

    // The system's settings, not the developer's, and no log in the home folder. Windows that open before it runs are
    // left unmanaged, or never shown at all, so it marks the screen once it runs.
    window_manager_.emplace([] {
        Become(std::string("env XDG_CONFIG_HOME=/dev/null XDG_CACHE_HOME=/dev/null openbox --sm-disable --startup ") +
               "'xprop -root -f " + kManaged + " 8s -set " + kManaged + " yes' >/dev/null 2>&1");
    });
    const bool managing = Eventually(
        [] { return Shell(std::string("xprop -root ") + kManaged).output.find("\"yes\"") != std::string::npos; });
    if (!managing) throw std::runtime_error("the window manager did not start");
}

VirtualDisplay::~VirtualDisplay() {
    if (window_manager_) {
        kill(window_manager_->Id(), SIGTERM);
        window_manager_->Join();
    }
    kill(server_->Id(), SIGTERM);
    server_->Join();
    unsetenv("DISPLAY");
}
