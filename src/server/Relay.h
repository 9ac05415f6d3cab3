#pragma once

#include <stdexcept>
#include <thread>

#include "server/LiveMatchQueue.h"
#include "server/Lobby.h"

namespace server {

struct PortUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where games meet for live matches. It serves on a thread of its own for as long as it lives.
class Relay {
public:
    static constexpr int kMostPlayers = 256;
    // Players: two games on one machine, each with a connection that is still saying goodbye.
    static constexpr int kMostPerAddress = 4;
    // Connections, counting those still in the handshake or yet to say hello. The room beyond the players is
    // where a newcomer is told that its address is full, rather than left to time out; it is small, since each
    // place is one that addresses flooding the relay with handshakes can hold.
    static constexpr int kMostConnectionsPerAddress = kMostPerAddress + 2;
    // Beyond the players' own, for handshakes: a hundred addresses that keep their bound full of handshakes
    // never finished, each giving way to the next, leave honest ones a place to spare.
    static constexpr int kHandshakePlaces = 1024;

    // Port 0 takes any free one. Throws PortUnavailable. The game server beside it, if any, opens live matches.
    explicit Relay(const wire::RoomAddress& address, int most_players = kMostPlayers,
                   Lobby::LiveMatchOpener open_live_match = {});

    const wire::RoomAddress& address() const { return address_; }

private:
    void Run(std::stop_token stop);

    wire::RoomSocket socket_;
    wire::RoomAddress address_;
    LiveMatchQueue opening_;
    Lobby lobby_;
    std::jthread worker_;
};

}  // namespace server
