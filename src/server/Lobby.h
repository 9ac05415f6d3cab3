#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "wire/RoomPacket.h"
#include "wire/RoomSocket.h"

namespace server {

// The relay's players and their rooms of two. A packet that is malformed or out of turn is dropped.
class Lobby {
public:
    using Peer = wire::RoomSocket::Peer;
    // Told the account hash of each player whom a random room has seated against another, if it greeted with one,
    // and the other's.
    using LiveMatchOpener = std::function<void(const std::string& account_hash, const std::string& opponent_hash)>;

    // A newcomer beyond either bound is told that the relay is full.
    Lobby(wire::RoomSocket& socket, int most_players, int most_per_address, LiveMatchOpener open_live_match)
        : socket_(socket),
          most_players_(most_players),
          most_per_address_(most_per_address),
          open_live_match_(std::move(open_live_match)) {}

    // A peer has this long after connecting to say hello, or is dropped.
    static constexpr uint32_t kMostMsBeforeHello = 3000;
    // The master of a random room has this long to answer its joiner's first call or event, which a game does at
    // once, or is dropped: as long as a game may stand still and keep its connection.
    static constexpr uint32_t kMostMsBeforeAnswer = wire::RoomSocket::kMostSilenceMs;

    void Arrive(Peer peer) { strangers_[peer] = wire::Milliseconds(); }
    void Receive(Peer peer, std::string_view bytes);
    void Remove(Peer peer);
    void SendAwayStrangers();
    void SendAwaySilentMasters();

private:
    using Packet = wire::RoomPacket;
    using Realm = std::pair<std::string, std::string>;  // application id and version

    struct Room;

    struct Player {
        Peer peer;
        Realm realm;
        std::string account_hash;
        bool runs_relay = false;  // the relay is part of its game
        Room* room = nullptr;
        int id = 0;
    };

    struct Room {
        Realm realm;
        std::string name;              // none: for random joiners
        std::vector<Player*> players;  // the master first
        std::vector<Packet> kept_calls;
        int last_id = 0;
        bool open = true;
        bool awaits_answer = false;  // from its master, to a random joiner that has spoken
        bool answered = false;       // the master has spoken since its joiner came
        uint32_t asked_at = 0;

        bool HasSeat() const { return open && players.size() < 2; }
    };

    void Greet(Peer peer, const Packet& packet);
    bool HasPlaceFor(Peer peer) const;
    void ServeOutside(Player& player, const Packet& packet);
    void ServeInside(Player& player, Packet packet);
    Room* FindRoom(const Realm& realm, const std::string& name);
    void JoinOrCreate(Player& player, const std::string& name);
    void Seat(Player& player, Room& room);
    void RelayCall(const Player& sender, Packet packet);
    void Tell(Peer peer, const Packet& packet) { socket_.Send(peer, packet.Encode()); }
    void TellOther(const Player& player, const Packet& packet);
    // Once it has called or raised an event, the master has answered its joiner; the joiner's first asks it.
    void Hear(const Player& sender);

    wire::RoomSocket& socket_;
    const int most_players_;
    const int most_per_address_;
    const LiveMatchOpener open_live_match_;
    std::map<Peer, Player> players_;
    std::map<Peer, uint32_t> strangers_;  // connected at, for those that have not said hello
    std::list<Room> rooms_;
};

}  // namespace server
