#include "wire/RoomSocket.h"

#include <enet/enet.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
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

// The relay's socket that is being served on this thread, for the library's look at the datagrams.
thread_local const RoomSocket* serving = nullptr;

// The connection id of a datagram that the library would read as a request to connect: one with no peer and no
// compression, whose first command is that request (the library reads none after another command without a peer).
std::optional<enet_uint32> RequestedConnection(const ENetHost& host) {
    ENetProtocolHeader header;
    ENetProtocolConnect request;
    constexpr size_t kShortHeader = offsetof(ENetProtocolHeader, sentTime);
    if (host.receivedDataLength < kShortHeader) return std::nullopt;
    std::memcpy(&header, host.receivedData, kShortHeader);
    const enet_uint16 peer_id = ENET_NET_TO_HOST_16(header.peerID);
    constexpr enet_uint16 kFlagsAndSession = ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK;
    if ((peer_id & ~kFlagsAndSession) != ENET_PROTOCOL_MAXIMUM_PEER_ID) return std::nullopt;
    if (peer_id & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return std::nullopt;
    const size_t header_size = peer_id & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof header : kShortHeader;
    if (host.receivedDataLength < header_size + sizeof request) return std::nullopt;
    std::memcpy(&request, host.receivedData + header_size, sizeof request);
    const enet_uint32 channels = ENET_NET_TO_HOST_32(request.channelCount);
    if ((request.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT ||
        channels < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT || channels > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) {
        return std::nullopt;
    }
    return enet_uint32{request.connectID};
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
    if (!host_) return;
    host_->duplicatePeers = most_per_address;
    host_->intercept = MakeRoomForHandshake;
    handshakes_.resize(host_->peerCount);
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
    const uint32_t now = Milliseconds();
    for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) {
        if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
        enet_peer_timeout(&peer, 0, kMostHandshakeMs, kMostHandshakeMs);
        if (Handshake& seen = handshakes_[&peer - host_->peers]; seen.connect_id != peer.connectID) {
            seen = {peer.connectID, now};
        }
    }
}

// One that came since the last look is as young as can be.
uint32_t RoomSocket::HandshakeAge(const ENetPeer& peer, uint32_t now) const {
    const Handshake& seen = handshakes_[&peer - host_->peers];
    return seen.connect_id == peer.connectID ? now - seen.started : 0;
}

// The library takes a request to connect only where it finds a place free and the address short of its bound,
// and else drops it without a word: the requester tries again only after 0.5, 1.5 and 3.5 s. So where no place
// is free, the oldest handshake gives way. An honest one is over after one round trip, long before handshakes
// never finished could make it the oldest: that takes one for each place.
int RoomSocket::MakeRoomForHandshake(ENetHost* host, ENetEvent* /*event*/) {
    const auto connect_id = serving && serving->host_ == host ? RequestedConnection(*host) : std::nullopt;
    if (!connect_id) return 0;
    const ENetAddress& from = host->receivedAddress;
    const uint32_t now = Milliseconds();
    size_t neighbours = 0;
    ENetPeer* oldest = nullptr;
    uint32_t oldest_age = 0;
    // As the library counts.
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) return 0;
        if (peer.state == ENET_PEER_STATE_CONNECTING) continue;
        const bool is_neighbour = peer.address.host == from.host;
        if (is_neighbour && peer.address.port == from.port && peer.connectID == *connect_id) return 0;  // again
        neighbours += is_neighbour;
        const uint32_t age = serving->HandshakeAge(peer, now);
        if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && (!oldest || age > oldest_age)) {
            oldest = &peer;
            oldest_age = age;
        }
    }
    if (oldest && neighbours < host->duplicatePeers) enet_peer_reset(oldest);
    return 0;
}

std::optional<RoomSocket::Event> RoomSocket::NextEvent(std::chrono::milliseconds patience) {
    HurryHandshakes();
    ENetEvent event;
    serving = this;
    const int served = enet_host_service(host_, &event, static_cast<enet_uint32>(patience.count()));
    serving = nullptr;
    if (served <= 0) return std::nullopt;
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
