/*
 * Takes a request from sealed envelope to sealed reply. The calling thread opens and checks it,
 * queues a pointer to a Pending on its own stack and sleeps; the database thread takes a batch,
 * runs each entry inside a savepoint of one shared transaction, then marks the batch done and
 * wakes the callers. queue_lock_ guards the queue and the done flags, database_lock_ guards the
 * database, and no code here holds both at once. Refusals and faults travel as exceptions up to
 * Answer, which turns them into replies.
 */
#include "server/GameServer.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "server/Accounts.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"

namespace server {
namespace {

std::vector<Feature> Features() {
    return {SessionFeature(), CloudSaveFeature(), ReferralFeature(), RankingFeature(), ChampionshipFeature()};
}

// "1.10" is later than "1.9", and the same as "1.10.0".
std::vector<int> VersionNumbers(const std::string& version) {
    // A piece that does not parse counts as 0, and trailing zeros go, so "1.10.0" becomes {1, 10}.
    // Empty text gives an empty list, which compares below any other.
    std::vector<int> numbers;
    std::istringstream pieces(version);
    for (std::string piece; std::getline(pieces, piece, '.');) numbers.push_back(ParseInt(piece).value_or(0));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

Reply Verdict(const std::string& result) {
    Reply reply;
    reply.result.Add("RESULT", result);
    return reply;
}

Reply Verdict(const std::string& result, std::string_view key, std::string value) {
    Reply reply = Verdict(result);
    reply.result.Add(key, std::move(value));
    return reply;
}

}  // namespace

GameServer::GameServer(ServerOptions options)
    : options_(std::move(options)), database_(options_.data_folder / "server.db", options_.wait_in_memory) {
    if (!options_.envelope.IsValid()) throw std::invalid_argument("the server's key needs 16 bytes and its iv 32");
    const std::vector<Feature> features = Features();
    // This runs at each start, so every schema must bear being run on a file that already has it.
    database_.Write([&] {
        for (const Feature& feature : features) database_.RunScript(feature.schema);
    });
    for (const Feature& feature : features) {
        actions_.insert(actions_.end(), feature.actions.begin(), feature.actions.end());
    }
    // Started last, since the thread uses the members at once. From here on actions_ must not
    // change: Perform searches it without a lock and keeps references into it.
    database_thread_ = std::jthread([this](const std::stop_token& stop) { KeepDatabase(stop); });
}

std::string GameServer::Answer(std::string_view envelope) {
    try {
        // A refusal is an expected outcome and tells the game its code; any other exception is
        // logged here, and the game sees only "SE".
        return Seal(Decide(envelope));
    } catch (const Refusal& refusal) {
        return Seal(Verdict("false", "MESSAGE", refusal.code));
    } catch (const std::exception& fault) {
        fmt::print(stderr, "game server: {}\n", fault.what());
        return Seal(Verdict("SE"));
    }
}

void GameServer::OpenLiveMatch(const std::string& account_hash, const std::string& opponent_hash) {
    try {
        // The caller is not the database thread, so it must take the lock that the batches take.
        const std::scoped_lock lock(database_lock_);
        database_.Write([&] {
            const wire::RequestObject none;
            server::OpenLiveMatch({none, options_, database_, 0, options_.clock()}, account_hash, opponent_hash);
        });
    } catch (const std::exception& fault) {
        // The match is played all the same; it only leaves the ladder as it is.
        fmt::print(stderr, "game server: no live match opened: {}\n", fault.what());
    }
}

std::string GameServer::TimeText() const {
    // UTC, whatever the zone of the machine: a clock of 0 reads "1970-01-01 00:00:00".
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(options_.clock())));
}

wire::RequestObject GameServer::Open(std::string_view envelope) const {
    // Each layer is tried only if the one before gave a value, so a failure in any of them ends in
    // the same refusal.
    const auto cipher_text = wire::Unwrap(envelope);
    const auto cipher = cipher_text ? wire::FromBase64(*cipher_text) : std::nullopt;
    const auto json = cipher ? wire::DecipherLine(*cipher, options_.envelope) : std::nullopt;
    auto request = json ? wire::RequestObject::Parse(*json) : std::nullopt;
    if (!request) throw kMalformed;

    // A game salts with its own version.
    if (request->Text(wire::RequestObject::kChecksumKey) != request->Checksum(options_.salt + request->Text("cv"))) {
        throw Refusal{"WRONG_CHECKSUM"};
    }
    return std::move(*request);
}

Reply GameServer::Decide(std::string_view envelope) {
    const wire::RequestObject request = Open(envelope);
    const int64_t now = options_.clock();
    // With now at 1000 and the end at 1060, "scd" is "60"; at 1060 itself requests are served
    // again. This and the version check come before the queue, so such requests cost the database
    // nothing.
    if (now < options_.maintenance_until) {
        return Verdict("GM_SERVER_MAINTAINANCE", "scd", std::to_string(options_.maintenance_until - now));
    }
    if (VersionNumbers(request.Text("cv")) < VersionNumbers(options_.least_version)) return Verdict("NEW_VERSION_GAME");
    return Perform(request, now);
}

Reply GameServer::Perform(const wire::RequestObject& request, int64_t now) {
    const std::string name = request.Text("action");
    const auto action = std::ranges::find(actions_, std::string_view(name), &Action::name);
    if (action == actions_.end()) throw Refusal{"UNKNOWN_ACTION"};

    // It may live on this stack, and refer to the caller's request, only because the wait below
    // does not end before the database thread is through with it.
    Pending pending{.action = *action, .request = request, .now = now};
    {
        std::unique_lock lock(queue_lock_);
        queue_.push_back(&pending);
        queued_.notify_one();
        answered_.wait(lock, [&pending] { return pending.done; });
    }
    // Rethrown on the caller's thread, where Answer can catch it.
    if (pending.failure) std::rethrow_exception(pending.failure);
    pending.reply.result.Add("RESULT", "true");
    return std::move(pending.reply);
}

// One thread, so that no request waits to be handed the database by another: each handover costs a wake-up, and
// those were the most that the server could answer.
void GameServer::KeepDatabase(const std::stop_token& stop) {
    // Beyond this, those answered first would wait long for the rest.
    constexpr size_t kMostTogether = 256;
    std::unique_lock lock(queue_lock_);
    for (;;) {
        // A stop ends the loop only once the queue is empty, so callers already waiting still get
        // their answers.
        queued_.wait(lock, stop, [this] { return !queue_.empty(); });
        if (queue_.empty()) return;
        const auto end = queue_.begin() + static_cast<std::ptrdiff_t>(std::min(queue_.size(), kMostTogether));
        const std::vector<Pending*> batch(queue_.begin(), end);
        queue_.erase(queue_.begin(), end);
        // Callers can queue while the batch runs, and form the next one: of 300 waiting, 256 go
        // now and 44 later.
        lock.unlock();
        PerformTogether(batch);
        lock.lock();
        // Set only after the transaction has ended, so no caller hears of success before the
        // commit. Once the lock is let go, a caller may return and its Pending is gone.
        for (Pending* pending : batch) pending->done = true;
        answered_.notify_all();
    }
}

void GameServer::PerformTogether(const std::vector<Pending*>& batch) {
    try {
        const std::scoped_lock lock(database_lock_);
        database_.Write([&] {
            for (Pending* pending : batch) {
                // Write may run this a second time, and a failure left from the first run would
                // outlive a success.
                pending->failure = nullptr;
                database_.Run("SAVEPOINT request");
                try {
                    pending->reply = PerformAlone(*pending);
                } catch (const DiskError&) {
                    throw;  // for the whole batch, which the database may take again in memory
                } catch (...) {
                    pending->failure = std::current_exception();
                    database_.Run("ROLLBACK TO request");
                }
                // Needed after a rollback too, since ROLLBACK TO undoes the changes but leaves the
                // savepoint open.
                database_.Run("RELEASE request");
            }
        });
    } catch (...) {
        // The transaction as a whole failed, so even requests whose own action succeeded must
        // report it.
        for (Pending* pending : batch) pending->failure = std::current_exception();
    }
}

Reply GameServer::PerformAlone(const Pending& pending) {
    // This runs inside the request's savepoint, so a refusal by the action also undoes what was
    // written here for the account and its looks.
    const int64_t account = pending.action.opens_session ? OpenAccount(database_, pending.request)
                                                         : AuthenticateAccount(database_, pending.request);
    const Call call{pending.request, options_, database_, account, pending.now};
    RememberLooks(call);
    return pending.action.run(call);
}

void GameServer::SaveIfWaiting() {
    // Asked before locking, so that the usual call does not wait for a running batch.
    if (!database_.IsWaiting()) return;
    const std::scoped_lock lock(database_lock_);
    database_.SaveIfWaiting();
}

std::string GameServer::Seal(const Reply& reply) const {
    // The result comes after the rows: two rows give "[row, row, result]", none gives "[result]".
    std::string json = "[";
    for (const Reply::Element& row : reply.rows) json += row.ToJson() + ", ";
    json += reply.result.ToJson() + "]";

    // Made once a thread, since each one made reads the system's source anew.
    thread_local std::random_device random;
    const auto draw = [](int count) { return static_cast<int>(random() % count); };
    return std::string(wire::kReplyMarker) + wire::Wrap(wire::EncipherText(json, options_.envelope).value(), draw);
}

}  // namespace server
