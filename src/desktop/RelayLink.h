#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "wire/RoomPacket.h"
#include "wire/RoomSocket.h"

// One connection to a relay. It has a thread of its own, so that a stalled frame neither drops the
// connection nor skews the shared clock.
class RelayLink {
public:
    RelayLink(wire::RoomAddress relay, wire::RoomPacket hello);

    void Send(wire::RoomPacket packet);
    std::optional<wire::RoomPacket> Receive();
    // Until there is something to receive, or the connection has ended.
    void AwaitNews(std::chrono::milliseconds limit);

    // Says goodbye after what was sent. Destroying the link does the same, and waits for it.
    void Close() { worker_.request_stop(); }
    // Packets may still wait to be received.
    bool HasEnded() const { return ended_; }

    void SyncClock() { wants_time_ = true; }
    // What to add to wire::Milliseconds() for the relay's clock.
    uint32_t ClockOffset() const { return clock_offset_; }

private:
    void Run(std::stop_token stop, const wire::RoomAddress& relay);
    void SendPending(wire::RoomSocket& socket, wire::RoomSocket::Peer peer);
    void Take(std::string_view bytes);
    void OnWelcome(int32_t relay_time);
    void OnTime(int32_t asked_at, int32_t relay_time);

    std::mutex lock_;
    std::condition_variable news_;
    std::deque<wire::RoomPacket> inbox_, outbox_;
    std::atomic<bool> ended_ = false;
    std::atomic<bool> wants_time_ = true;
    std::atomic<uint32_t> clock_offset_ = 0;
    uint32_t quickest_round_trip_ = UINT32_MAX;
    std::jthread worker_;  // last: it uses all the rest
};
