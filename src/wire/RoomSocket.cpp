#include "wire/RoomSocket.h"

#include <enet/enet.h>

#include <algorithm>
#include <charconv>
#include <span>

namespace wire {
namespace {

constexpr enet_uint32 kMostConnectingMs = 6000;
// The library gives a connection that never answers its handshake 30 s. It checks when it resends, at 0.5,
// 1.5 and 3.5 s, so this ends one at 3.5 s: a slow line has had three tries by then.
constexpr enet_uint32 kMostHandshakeMs = 3000;

// The library would let every peer claim 32 MB, and would queue without end what is sent to a peer that takes
// in nothing, until it times out. Each way, this is a thousand times a match's calls.
constexpr size_t kMostBytesHeld = 256 * 1024;

ENetHost* MakeHost(const ENetAddress* address, int most_peers) {
    static const bool library_works = enet_initialize() == 0;
    ENetHost* host = library_works ? enet_host_create(address, most_peers, 1, 0, 0) : nullptr;
    if (host) host->maximumPacketSize = host->maximumWaitingData = kMostBytesHeld;
    return host;
}

std::optional<ENetAddress> Resolve(const RoomAddress& address) {
    ENetAddress resolved{.port = address.port};
    if (enet_address_set_host(&resolved, address.host.c_str()) != 0) return std::nullopt;
    return resolved;
}

void LimitSilence(ENetPeer* peer, enet_uint32 most_ms) {
    enet_peer_timeout(peer, 0, RoomSocket::kLeastSilenceMs, most_ms);
}

}  // namespace

std::optional<RoomAddress> RoomAddress::Parse(std::string_view text) {
    const size_t colon = text.rfind(':');
    if (colon == 0 || colon == text.npos) return std::nullopt;
    RoomAddress address{std::string(text.substr(0, colon))};
    const auto [end, error] = std::from_chars(text.data() + colon + 1, text.data() + text.size(), address.port);
    if (error != std::errc() || end != text.data() + text.size() || address.port == 0) return std::nullopt;
    return address;
}

uint32_t Milliseconds() {
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
}

RoomSocket::RoomSocket() : host_(MakeHost(nullptr, 1)) {}

RoomSocket::RoomSocket(const RoomAddress& address, int most_peers, int most_per_address) {
    if (const auto resolved = Resolve(address)) host_ = MakeHost(&*resolved, most_peers);
    if (host_) host_->duplicatePeers = most_per_address;
}

RoomSocket::~RoomSocket() { enet_host_destroy(host_); }

uint16_t RoomSocket::Port() const { return host_->address.port; }

uint32_t RoomSocket::HostOf(Peer peer) { return peer->address.host; }

bool RoomSocket::HasPeers() const {
    return std::ranges::any_of(std::span(host_->peers, host_->peerCount),
                               [](const ENetPeer& peer) { return peer.state != ENET_PEER_STATE_DISCONNECTED; });
}

RoomSocket::Peer RoomSocket::Connect(const RoomAddress& address) {
    const auto resolved = Resolve(address);
    ENetPeer* peer = resolved ? enet_host_connect(host_, &*resolved, 1, 0) : nullptr;
    if (peer) LimitSilence(peer, kMostConnectingMs);
    return peer;
}

void RoomSocket::Send(Peer peer, std::string_view bytes) {
    size_t& unacknowledged = unacknowledged_[peer];
    if (unacknowledged + bytes.size() > kMostBytesHeld) {
        // This frees its queue at once, and ends in an event.
        enet_peer_disconnect(peer, 0);
        return;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    unacknowledged += packet->dataLength;
    packet->userData = &unacknowledged;
    packet->freeCallback = [](ENetPacket* freed) { *static_cast<size_t*>(freed->userData) -= freed->dataLength; };
    if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void RoomSocket::Disconnect(Peer peer) { enet_peer_disconnect_later(peer, 0); }

void RoomSocket::Drop(Peer peer) { enet_peer_disconnect_now(peer, 0); }

void RoomSocket::SayGoodbye(std::chrono::milliseconds patience) {
    for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) Disconnect(&peer);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (HasPeers() && std::chrono::steady_clock::now() < deadline) NextEvent(std::chrono::milliseconds(5));
}

// The library makes a peer for each request to connect, with its own long timeouts, which it restores whenever
// a peer is reset: so they are shortened here, before the library first looks at them.
void RoomSocket::HurryHandshakes() {
    for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) {
        if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT)
            enet_peer_timeout(&peer, 0, kMostHandshakeMs, kMostHandshakeMs);
    }
}

std::optional<RoomSocket::Event> RoomSocket::NextEvent(std::chrono::milliseconds patience) {
    HurryHandshakes();
    ENetEvent event;
    if (enet_host_service(host_, &event, static_cast<enet_uint32>(patience.count())) <= 0) return std::nullopt;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Event{Event::Kind::kDisconnected, event.peer};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        LimitSilence(event.peer, kMostSilenceMs);
        return Event{Event::Kind::kConnected, event.peer};
    }
    std::string bytes(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return Event{Event::Kind::kPacket, event.peer, std::move(bytes)};
}

}  // namespace wire
