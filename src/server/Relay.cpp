#include "server/Relay.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Event = wire::RoomSocket::Event;

// A packet wakes it at once; this only paces resending and the look at the stop request.
constexpr auto kTick = 10ms;

// Connections beyond the players' own, on which to tell a newcomer that the relay is full.
constexpr int kSpareConnections = 16;

}  // namespace

Relay::Relay(const wire::RoomAddress& address, int most_players, Lobby::LiveMatchOpener open_live_match)
    : socket_(address, most_players + kSpareConnections + kHandshakePlaces, kMostConnectionsPerAddress),
      address_(address),
      opening_(std::move(open_live_match)),
      lobby_(socket_, most_players, kMostPerAddress, opening_.Opener()) {
    if (!socket_.IsOpen()) throw PortUnavailable("cannot listen for rooms on " + address.ToString());
    address_.port = socket_.Port();
    worker_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void Relay::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        lobby_.SendAwayStrangers();
        lobby_.SendAwaySilentMasters();
        const auto event = socket_.NextEvent(kTick);
        if (!event) continue;
        if (event->kind == Event::Kind::kConnected) lobby_.Arrive(event->peer);
        if (event->kind == Event::Kind::kPacket) lobby_.Receive(event->peer, event->bytes);
        if (event->kind == Event::Kind::kDisconnected) lobby_.Remove(event->peer);
    }
    socket_.SayGoodbye(1s);
}

}  // namespace server
