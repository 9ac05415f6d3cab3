/*
 * Runs queued jobs on threads hired as needed. One lock guards the queue, the idle count and the
 * stop flag; the destructor sets the flag, wakes every thread and, with the lock released, joins
 * them by clearing the list.
 */
#include "server/Workers.h"

#include <system_error>

namespace server {

Workers::~Workers() {
    {
        const std::scoped_lock lock(lock_);
        stopping_ = true;
    }
    wanted_.notify_all();
    threads_.clear();
}

void Workers::Run(std::function<void()> job) {
    {
        const std::scoped_lock lock(lock_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_ && threads_.size() < most_) Hire();
    }
    wanted_.notify_one();
}

void Workers::Hire() {
    try {
        threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // Out of threads for now: the job waits for a busy one.
    }
}

void Workers::Work() {
    std::unique_lock lock(lock_);
    for (;;) {
        ++idle_;
        wanted_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        // Empty only when stopping, so jobs still queued are run before the threads end.
        if (jobs_.empty()) return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        // Run unlocked, so that other threads can take jobs meanwhile and a job may itself call
        // Run.
        job();
        lock.lock();
    }
}

}  // namespace server
