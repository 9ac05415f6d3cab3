/*
 * Starts xdg-open for an accepted address and returns at once. A detached thread waits for the
 * child, so that it leaves no zombie and the game does not stall.
 */
#include "desktop/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

bool DesktopLinkOpener::Accepts(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
}

void DesktopLinkOpener::Open(const std::string& address) {
    // The argument array needs writable characters, hence the copies.
    std::string program = "xdg-open", argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // A refused address starts no program, because Accepts is asked first.
    if (!Accepts(address) || posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        std::fprintf(stderr, "brakko: cannot open %s\n", address.c_str());
        return;
    }
    // It may last as long as the browser that it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
