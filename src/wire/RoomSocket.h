#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace wire {

struct RoomAddress {
    std::string host;
    uint16_t port = 0;

    // Nothing unless the text reads HOST:PORT.
    static std::optional<RoomAddress> Parse(std::string_view text);
    std::string ToString() const { return host + ":" + std::to_string(port); }
};

// A steady clock of milliseconds that wraps around.
uint32_t Milliseconds();

// Either end of the connections between games and a relay: reliable, ordered packets over UDP. One thread
// at a time may use it, and must keep asking for events, or the other ends give it up.
class RoomSocket {
public:
    using Peer = _ENetPeer*;

    // A silent peer is given up after the first of these on a quick line, and after the second on a slow one. The
    // library looks only when it would resend, which can take twice as long: a match waits 30 s for its opponent.
    static constexpr uint32_t kLeastSilenceMs = 4000;
    static constexpr uint32_t kMostSilenceMs = 10000;

    struct Event {
        enum class Kind { kConnected, kPacket, kDisconnected };

        Kind kind;
        Peer peer;
        std::string bytes;
    };

    // A game's end.
    RoomSocket();
    // A relay's end; port 0 takes any free one. One address may hold no more than most_per_address of the
    // peers, counting those still in the handshake, which is given a few seconds. The library answers a request
    // beyond that bound with nothing at all. A request that finds no place free takes the place of the oldest
    // handshake, so that handshakes never finished keep out none that will be.
    RoomSocket(const RoomAddress& address, int most_peers, int most_per_address);
    RoomSocket(const RoomSocket&) = delete;
    ~RoomSocket();

    // False when it could not be made, as on a port that is taken. It is of no use then.
    bool IsOpen() const { return host_ != nullptr; }
    uint16_t Port() const;
    // The address that the peer speaks from, without its port.
    static uint32_t HostOf(Peer peer);

    // Null when the host is unknown. An event tells how the attempt ends.
    Peer Connect(const RoomAddress& address);
    // A peer that has yet to acknowledge a few hundred KiB sent to it is disconnected instead.
    void Send(Peer peer, std::string_view bytes);
    // After everything sent so far has arrived.
    void Disconnect(Peer peer);
    // At once, with no event to follow: for a peer that is owed nothing.
    void Drop(Peer peer);
    // Disconnects all peers, and waits until they know or the time is up.
    void SayGoodbye(std::chrono::milliseconds patience);

    std::optional<Event> NextEvent(std::chrono::milliseconds patience);

private:
    struct Handshake {
        uint32_t connect_id = 0;  // as the library keeps it
        uint32_t started = 0;     // Milliseconds()
    };

    bool HasPeers() const;
    void HurryHandshakes();
    // The library's look at each datagram that comes in, before it reads it.
    static int MakeRoomForHandshake(_ENetHost* host, _ENetEvent* event);
    uint32_t HandshakeAge(const _ENetPeer& peer, uint32_t now) const;

    _ENetHost* host_ = nullptr;
    // Bytes sent to each peer that it has yet to acknowledge. No entry is ever erased, so that each packet can
    // point to its own until it is freed.
    std::unordered_map<Peer, size_t> unacknowledged_;
    // By the peer's place, when it was first seen in the handshake.
    std::vector<Handshake> handshakes_;
};

}  // namespace wire
