#pragma once

#include <sys/types.h>

#include <functional>

// A process runs one game only. For one game after another on the same folder, run all but the last
// in a child, before this process has made a game or a thread of its own:
//
//     TempFolder data;
//     RunInChild([&] { AtMainMenu({.driver = {.data = data.Path()}}).Click("shop.gift"); });
//     Game again = AtMainMenu({.driver = {.data = data.Path()}});
//
// A failed expectation in the child fails the test.
void RunInChild(const std::function<void()>& body);

// The same in two steps, for a child that runs beside the test or is to be killed.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }

    // Whether it ended by itself with every expectation met.
    bool Join();
    void Kill();
    pid_t Id() const { return id_; }

private:
    pid_t id_ = 0;
};
