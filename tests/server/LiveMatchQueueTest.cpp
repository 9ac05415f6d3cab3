/*
 * Checks which matches the queue keeps, and in what order it opens them, while its database hangs.
 * StalledDatabase blocks the opening call until LetGo, so the test can overfill the queue
 * meanwhile; one lock and one condition variable serve both the queue's thread and the test's
 * waits.
 */
#include "server/LiveMatchQueue.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace server {
namespace {

using namespace std::chrono_literals;

// A database that holds every opening until it is let go.
class StalledDatabase {
public:
    void Open(const std::string& account_hash) {
        std::unique_lock lock(lock_);
        ++begun_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !stalled_; });
        opened_.push_back(account_hash);
        changed_.notify_all();
    }

    void AwaitBegun(int count) {
        Await([&] { return begun_ >= count; });
    }
    void AwaitOpened(size_t count) {
        Await([&] { return opened_.size() >= count; });
    }

    void LetGo() {
        const std::scoped_lock lock(lock_);
        stalled_ = false;
        changed_.notify_all();
    }

    std::vector<std::string> Opened() {
        const std::scoped_lock lock(lock_);
        return opened_;
    }

private:
    void Await(const std::function<bool()>& condition) {
        std::unique_lock lock(lock_);
        if (!changed_.wait_for(lock, 1min, condition)) throw std::runtime_error("the queue never came to it");
    }

    std::mutex lock_;
    std::condition_variable changed_;
    bool stalled_ = true;
    int begun_ = 0;
    std::vector<std::string> opened_;
};

TEST(LiveMatchQueue, KeepsTheNewestWhileTheDatabaseStallsAndOpensThemInTurn) {
    StalledDatabase database;
    std::vector<std::string> expected{"first against second"};
    {
        LiveMatchQueue queue([&](const std::string& account_hash, const std::string& opponent_hash) {
            database.Open(account_hash + " against " + opponent_hash);
        });
        const Lobby::LiveMatchOpener open = queue.Opener();
        open("first", "second");
        // The first match must have left the queue and be stuck in Open before the others are
        // offered. Otherwise it would still take one of the waiting places, and would be the
        // oldest to drop.
        database.AwaitBegun(1);
        constexpr size_t kDropped = 10;
        for (size_t seat = 0; seat < LiveMatchQueue::kMostWaiting + kDropped; ++seat) {
            open(std::to_string(seat), "other");
            // Ten more than fit are offered, so seats 0 to 9 are pushed out and seat 10 is the
            // oldest that remains.
            if (seat >= kDropped) expected.push_back(std::to_string(seat) + " against other");
        }
        database.LetGo();
        database.AwaitOpened(expected.size());
    }
    EXPECT_EQ(database.Opened(), expected);
}

}  // namespace
}  // namespace server
