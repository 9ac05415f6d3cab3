#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/Action.h"

namespace server {

// Answers the games' requests. It knows nothing of HTTP, and may be called from several threads. The envelopes are
// opened and sealed on the callers' threads, the actions run on a thread of the database's own: as many as are
// waiting, each undone alone when refused, in one transaction.
class GameServer {
public:
    // Throws when the options are unusable or the database cannot be opened (see ServerOptions::wait_in_memory).
    explicit GameServer(ServerOptions options);

    // The reply body for a request envelope, whatever that holds.
    std::string Answer(std::string_view envelope);

    // For the relay beside it, which has seated that account in a random room. Never throws.
    void OpenLiveMatch(const std::string& account_hash, const std::string& opponent_hash = "");

    // The server's clock as "yyyy-MM-dd HH:mm:ss".
    std::string TimeText() const;

    const ServerOptions& options() const { return options_; }
    const Database& database() const { return database_; }
    // For a server that may go without requests for long: what waits in memory is saved without one.
    void SaveIfWaiting();

private:
    // An action waiting for the database.
    struct Pending {
        const Action& action;
        const wire::RequestObject& request;
        int64_t now;
        Reply reply;
        std::exception_ptr failure;
        bool done = false;
    };

    wire::RequestObject Open(std::string_view envelope) const;
    Reply Decide(std::string_view envelope);
    Reply Perform(const wire::RequestObject& request, int64_t now);
    std::string Seal(const Reply& reply) const;
    void KeepDatabase(const std::stop_token& stop);
    void PerformTogether(const std::vector<Pending*>& batch);
    Reply PerformAlone(const Pending& pending);

    const ServerOptions options_;
    std::vector<Action> actions_;
    std::mutex database_lock_;
    Database database_;

    std::mutex queue_lock_;
    std::condition_variable_any queued_;
    std::condition_variable answered_;
    std::deque<Pending*> queue_;
    std::jthread database_thread_;  // last: it uses all the rest
};

}  // namespace server
