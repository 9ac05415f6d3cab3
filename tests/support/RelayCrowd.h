#pragma once

// A crowd at a relay: requests to connect that are never completed, spread over many addresses, and honest
// games that meet through it all.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <vector>

#include "support/RawDatagrams.h"
#include "wire/RoomPacket.h"

// From each of `addresses` loopback addresses, 127.1.0.1 on, one request to connect every `interval`, the
// addresses in turn at even spaces, each request a connection of its own that is never acknowledged. It stops
// when it is destroyed, or once `lasting` is over.
class SpreadFlood {
public:
    SpreadFlood(const wire::RoomAddress& relay, int addresses, std::chrono::milliseconds interval,
                std::chrono::seconds lasting) {
        for (int i = 0; i < addresses; ++i) senders_.emplace_back(fmt::format("127.1.{}.{}", i / 250, 1 + i % 250));
        worker_ = std::jthread([this, relay, interval, lasting](std::stop_token stop) {
            const auto start = std::chrono::steady_clock::now();
            const auto spacing = std::chrono::steady_clock::duration(interval) / std::ssize(senders_);
            uint32_t connect_id = 1;
            for (auto next = start; !stop.stop_requested() && next < start + lasting;) {
                for (const RawDatagrams& sender : senders_) {
                    std::this_thread::sleep_until(next);
                    sender.Send(relay, RawDatagrams::ConnectRequest(connect_id++));
                    ++sent;
                    next += spacing;
                }
            }
        });
    }

    std::atomic<int> sent = 0;

private:
    std::deque<RawDatagrams> senders_;
    std::jthread worker_;  // last: it uses the senders
};

// Two games, from these addresses, greet the relay, meet in a room of this name, and one calls the other. How
// long it took until the call came, unless the patience ran out first.
inline std::optional<std::chrono::steady_clock::duration> MeetingTime(const wire::RoomAddress& relay,
                                                                      const std::string& master_host,
                                                                      const std::string& joiner_host,
                                                                      const std::string& room,
                                                                      std::chrono::steady_clock::duration patience) {
    using Clock = std::chrono::steady_clock;
    using Packet = wire::RoomPacket;
    using Kind = Packet::Kind;
    const auto start = Clock::now();
    wire::RoomSocket master({master_host, 0}, 1, 1), joiner({joiner_host, 0}, 1, 1);
    const std::pair<wire::RoomSocket*, wire::RoomSocket::Peer> games[] = {{&master, master.Connect(relay)},
                                                                          {&joiner, joiner.Connect(relay)}};
    while (Clock::now() < start + patience) {
        for (const auto& [socket, peer] : games) {
            const auto event = socket->NextEvent(std::chrono::milliseconds(1));
            if (!event) continue;
            if (event->kind == wire::RoomSocket::Event::Kind::kConnected) {
                socket->Send(peer, Packet{Kind::kHello, {"app", "1"}}.Encode());
                socket->Send(peer, Packet{Kind::kJoinOrCreateRoom, {room}}.Encode());
                socket->Send(peer, Packet{Kind::kCallOther, {"hello"}}.Encode());
            }
            const auto packet =
                event->kind == wire::RoomSocket::Event::Kind::kPacket ? Packet::Decode(event->bytes) : std::nullopt;
            if (packet && packet->kind == Kind::kCall) return Clock::now() - start;
        }
    }
    return std::nullopt;
}
