#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// Threads that run jobs. A thread starts only when a job finds every other one busy, up to a most, so that an
// idle server keeps few; past that most, jobs wait for a free thread.
class Workers {
public:
    explicit Workers(size_t most) : most_(most) {}
    // Runs the jobs still waiting, then waits for every thread.
    ~Workers();

    void Run(std::function<void()> job);

private:
    void Hire();
    void Work();

    const size_t most_;
    std::mutex lock_;
    std::condition_variable wanted_;
    std::deque<std::function<void()>> jobs_;
    size_t idle_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace server
