#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "server/Lobby.h"

namespace server {

// Opens live matches on a thread of its own, in the order that the relay seats them, so that no wait for the
// database holds up the matches in play. Its end waits for the opening under way and drops those still waiting:
// a relay that stops must not wait on the database for them.
class LiveMatchQueue {
public:
    // What waits while the database stalls. Past it the oldest is dropped: its match is the likeliest to have been
    // confirmed already, and in vain.
    static constexpr size_t kMostWaiting = 64;

    // An empty `open` opens nothing and starts no thread. `open` must not throw.
    explicit LiveMatchQueue(Lobby::LiveMatchOpener open);

    // For the lobby: it only queues. Empty when the queue opens nothing.
    Lobby::LiveMatchOpener Opener();

private:
    void Add(const std::string& account_hash, const std::string& opponent_hash);
    void Work(const std::stop_token& stop);

    const Lobby::LiveMatchOpener open_;
    std::mutex lock_;
    std::condition_variable_any added_;
    std::deque<std::pair<std::string, std::string>> waiting_;
    std::jthread thread_;  // last: it uses all the rest
};

}  // namespace server
