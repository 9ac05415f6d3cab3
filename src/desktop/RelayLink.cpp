/*
 * Runs a relay connection on a worker thread that alone touches the socket. Other threads leave
 * packets in outbox_ and collect them from inbox_, both under lock_, while the end of the link,
 * the wish for the time and the clock offset are atomics.
 */
#include "desktop/RelayLink.h"

using namespace std::chrono_literals;
using Kind = wire::RoomPacket::Kind;
using Event = wire::RoomSocket::Event;

namespace {

constexpr auto kTick = 2ms;
constexpr auto kLongestGoodbye = 3s;

}  // namespace

// The hello is queued before the thread starts, so it is the first packet to go out.
RelayLink::RelayLink(wire::RoomAddress relay, wire::RoomPacket hello)
    : outbox_{std::move(hello)}, worker_([this, relay = std::move(relay)](std::stop_token stop) {
          Run(stop, relay);
          // Setting ended_ under the lock keeps AwaitNews from missing the wake-up between its
          // test and its sleep.
          const std::scoped_lock lock(lock_);
          ended_ = true;
          news_.notify_all();
      }) {}

void RelayLink::Send(wire::RoomPacket packet) {
    const std::scoped_lock lock(lock_);
    outbox_.push_back(std::move(packet));
}

std::optional<wire::RoomPacket> RelayLink::Receive() {
    const std::scoped_lock lock(lock_);
    if (inbox_.empty()) return std::nullopt;
    wire::RoomPacket packet = std::move(inbox_.front());
    inbox_.pop_front();
    return packet;
}

void RelayLink::AwaitNews(std::chrono::milliseconds limit) {
    std::unique_lock lock(lock_);
    news_.wait_for(lock, limit, [this] { return ended_ || !inbox_.empty(); });
}

// Returning early, for want of a socket or a peer, still marks the link as ended, since the
// constructor's lambda does that after Run.
void RelayLink::Run(std::stop_token stop, const wire::RoomAddress& relay) {
    wire::RoomSocket socket;
    const wire::RoomSocket::Peer peer = socket.IsOpen() ? socket.Connect(relay) : nullptr;
    if (!peer) return;

    bool connected = false;
    while (!stop.stop_requested()) {
        // Until the connection stands, packets gather in outbox_.
        if (connected) SendPending(socket, peer);
        const auto event = socket.NextEvent(kTick);
        if (!event || event->peer != peer) continue;
        if (event->kind == Event::Kind::kDisconnected) return;
        if (event->kind == Event::Kind::kConnected) connected = true;
        if (event->kind == Event::Kind::kPacket) Take(event->bytes);
    }
    // What was queued before Close still goes out ahead of the goodbye.
    if (connected) SendPending(socket, peer);
    socket.SayGoodbye(kLongestGoodbye);
}

void RelayLink::SendPending(wire::RoomSocket& socket, wire::RoomSocket::Peer peer) {
    const std::scoped_lock lock(lock_);
    // Stamped here and not in SyncClock, so that waiting in the queue does not count towards the
    // round trip. Several wishes merge into one question.
    if (wants_time_.exchange(false)) outbox_.push_back({Kind::kAskTime, {static_cast<int32_t>(wire::Milliseconds())}});
    for (const wire::RoomPacket& packet : outbox_) socket.Send(peer, packet.Encode());
    outbox_.clear();
}

void RelayLink::Take(std::string_view bytes) {
    auto packet = wire::RoomPacket::Decode(bytes);
    if (!packet) return;
    // Time answers end here and never reach the inbox.
    if (packet->kind == Kind::kTime) return wire::InvokeWith(*this, &RelayLink::OnTime, packet->values);
    // The clock is set before the welcome is queued, so whoever receives it finds an offset in
    // place.
    if (packet->kind == Kind::kWelcome) wire::InvokeWith(*this, &RelayLink::OnWelcome, packet->values);
    const std::scoped_lock lock(lock_);
    inbox_.push_back(std::move(*packet));
    news_.notify_all();
}

// A first guess, late by the way here.
void RelayLink::OnWelcome(int32_t relay_time) {
    clock_offset_ = static_cast<uint32_t>(relay_time) - wire::Milliseconds();
}

// A slow answer was probably sent twice in one direction, so the quickest tells the time best.
void RelayLink::OnTime(int32_t asked_at, int32_t relay_time) {
    const uint32_t now = wire::Milliseconds();
    const uint32_t round_trip = now - static_cast<uint32_t>(asked_at);
    // A tie goes to the newer answer. Unsigned differences stay right when the millisecond clock
    // wraps.
    if (round_trip > quickest_round_trip_) return;
    quickest_round_trip_ = round_trip;
    // Asked at 1000 and answered with 6020 at 1050, the round trip is 50 and the offset 6020 + 25
    // - 1050 = 4995.
    clock_offset_ = static_cast<uint32_t>(relay_time) + round_trip / 2 - now;
}
