/*
 * Runs a body in a forked copy of the test process and turns its outcome into an exit status,
 * which Join reads as success only when it is zero.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <system_error>
#include <utility>

void RunInChild(const std::function<void()>& body) { EXPECT_TRUE(ChildProcess(body).Join()) << "the child failed"; }

ChildProcess::ChildProcess(const std::function<void()>& body) {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    try {
        body();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();  // _exit would skip it
#endif
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

bool ChildProcess::Join() {
    int status = 0;
    // Clearing id_ first makes a second Join return false and keeps Kill from signalling a process
    // already reaped.
    return id_ > 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && status == 0;
}

void ChildProcess::Kill() {
    if (id_ > 0) kill(id_, SIGKILL);
    Join();
}
