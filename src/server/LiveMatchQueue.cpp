/*
 * Hands pairs of account hashes from the threads that call the opener to one worker, which passes
 * them to open_ one at a time. lock_ guards the waiting pairs.
 */
#include "server/LiveMatchQueue.h"

namespace server {

LiveMatchQueue::LiveMatchQueue(Lobby::LiveMatchOpener open) : open_(std::move(open)) {
    if (open_) thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

Lobby::LiveMatchOpener LiveMatchQueue::Opener() {
    if (!open_) return nullptr;
    // The function holds a pointer to this queue, so it must not be called after the queue is
    // gone.
    return
        [this](const std::string& account_hash, const std::string& opponent_hash) { Add(account_hash, opponent_hash); };
}

void LiveMatchQueue::Add(const std::string& account_hash, const std::string& opponent_hash) {
    {
        const std::scoped_lock lock(lock_);
        if (waiting_.size() == kMostWaiting) waiting_.pop_front();
        waiting_.emplace_back(account_hash, opponent_hash);
    }
    added_.notify_one();
}

void LiveMatchQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(lock_);
    // The wait ends with the queue not empty, or with the stop: which may find it not empty.
    while (added_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        // Moved out before the pop, which destroys the front element.
        const auto [account_hash, opponent_hash] = std::move(waiting_.front());
        waiting_.pop_front();
        // Add must not wait while open_ runs.
        lock.unlock();
        open_(account_hash, opponent_hash);
        lock.lock();
    }
}

}  // namespace server
