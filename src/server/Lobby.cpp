#include "server/Lobby.h"

#include <algorithm>

namespace server {
namespace {

using Kind = wire::RoomPacket::Kind;

// A match closes its room after two calls.
constexpr size_t kMostKeptCalls = 64;

int32_t Now() { return static_cast<int32_t>(wire::Milliseconds()); }

}  // namespace

void Lobby::Receive(Peer peer, std::string_view bytes) {
    auto packet = Packet::Decode(bytes);
    if (!packet) return;
    const auto known = players_.find(peer);
    if (known == players_.end()) return Greet(peer, *packet);

    Player& player = known->second;
    if (packet->kind == Kind::kAskTime) {
        if (const auto* asked = wire::ValueAt<int32_t>(packet->values, 0)) Tell(peer, {Kind::kTime, {*asked, Now()}});
    } else if (player.room) {
        ServeInside(player, std::move(*packet));
    } else {
        ServeOutside(player, *packet);
    }
}

void Lobby::Remove(Peer peer) {
    strangers_.erase(peer);
    const auto known = players_.find(peer);
    if (known == players_.end()) return;
    if (Room* room = known->second.room) {
        room->awaits_answer = false;
        std::erase(room->players, &known->second);
        for (const Player* stayer : room->players) Tell(stayer->peer, {Kind::kPlayerLeft, {stayer->id}});
        std::erase_if(rooms_, [](const Room& any) { return any.players.empty(); });
    }
    players_.erase(known);
}

// Silent peers would otherwise hold their places for as long as they answer the library's pings.
void Lobby::SendAwayStrangers() {
    const uint32_t now = wire::Milliseconds();
    std::erase_if(strangers_, [&](const auto& stranger) {
        const bool is_late = now - stranger.second >= kMostMsBeforeHello;
        if (is_late) socket_.Drop(stranger.first);
        return is_late;
    });
}

// A master that leaves its joiner's settings unanswered would hold it until the game gives up by itself, after
// minutes; and the room would seat the next one. So the joiner is told that it left, and the room takes no one else.
// The clock starts only once the joiner has spoken, since the master's game waits for that: a joiner that says
// nothing sends away no master.
void Lobby::SendAwaySilentMasters() {
    const uint32_t now = wire::Milliseconds();
    std::vector<Peer> silent;
    for (Room& room : rooms_) {
        if (!room.awaits_answer || now - room.asked_at < kMostMsBeforeAnswer) continue;
        room.open = false;
        silent.push_back(room.players.front()->peer);
    }
    for (const Peer peer : silent) {
        socket_.Drop(peer);
        Remove(peer);
    }
}

void Lobby::Greet(Peer peer, const Packet& packet) {
    const auto* application = wire::ValueAt<std::string>(packet.values, 0);
    const auto* version = wire::ValueAt<std::string>(packet.values, 1);
    if (packet.kind != Kind::kHello || !application || !version) return;
    strangers_.erase(peer);
    if (!HasPlaceFor(peer)) {
        Tell(peer, {Kind::kFull});
        socket_.Disconnect(peer);
        return;
    }
    // Older games send no account.
    const auto* account_hash = wire::ValueAt<std::string>(packet.values, 2);
    const auto* runs_relay = wire::ValueAt<uint8_t>(packet.values, 3);
    players_[peer] = {peer, {*application, *version}, account_hash ? *account_hash : "", runs_relay && *runs_relay};
    Tell(peer, {Kind::kWelcome, {Now()}});
}

bool Lobby::HasPlaceFor(Peer peer) const {
    const auto from = wire::RoomSocket::HostOf(peer);
    const auto neighbours = std::ranges::count_if(
        players_, [&](const auto& player) { return wire::RoomSocket::HostOf(player.first) == from; });
    return std::ssize(players_) < most_players_ && neighbours < most_per_address_;
}

void Lobby::ServeOutside(Player& player, const Packet& packet) {
    const auto* name = wire::ValueAt<std::string>(packet.values, 0);
    if (packet.kind == Kind::kJoinRandomRoom) {
        Room* room = FindRoom(player.realm, "");
        room ? Seat(player, *room) : Tell(player.peer, {Kind::kRandomJoinFailed});
    } else if (packet.kind == Kind::kCreateRoom) {
        // Two who found no room at the same moment would otherwise wait in one each for ever.
        JoinOrCreate(player, "");
    } else if (packet.kind == Kind::kJoinOrCreateRoom && name && !name->empty()) {
        JoinOrCreate(player, *name);
    }
}

void Lobby::ServeInside(Player& player, Packet packet) {
    if (packet.kind == Kind::kCloseRoom) {
        player.room->open = false;
    } else if (packet.kind == Kind::kCallOther || packet.kind == Kind::kCallBoth) {
        RelayCall(player, std::move(packet));
    } else if (packet.kind == Kind::kRaiseEvent) {
        packet.values.emplace_back(player.id);
        TellOther(player, {Kind::kEvent, std::move(packet.values)});
        Hear(player);
    }
}

// The room of that name, or for no name the oldest random room with a seat.
Lobby::Room* Lobby::FindRoom(const Realm& realm, const std::string& name) {
    const auto found = std::ranges::find_if(rooms_, [&](const Room& room) {
        return room.realm == realm && room.name == name && (!name.empty() || room.HasSeat());
    });
    return found == rooms_.end() ? nullptr : &*found;
}

void Lobby::JoinOrCreate(Player& player, const std::string& name) {
    Room* room = FindRoom(player.realm, name);
    if (!room) room = &rooms_.emplace_back(Room{player.realm, name});
    room->HasSeat() ? Seat(player, *room) : Tell(player.peer, {Kind::kNamedJoinFailed});
}

void Lobby::Seat(Player& player, Room& room) {
    player.room = &room;
    player.id = ++room.last_id;
    room.players.push_back(&player);
    Tell(player.peer, {Kind::kJoined, {player.id, room.players.front()->id}});
    room.awaits_answer = room.answered = false;
    for (const Packet& call : room.kept_calls) Tell(player.peer, call);
    // Whoever loses the relay with that game has seen it leave. A game that claims the relay falsely only gives
    // its opponent the win when the opponent's connection fails.
    if (room.players.size() == 2) {
        for (const Player* seated : room.players) {
            if (seated->runs_relay) TellOther(*seated, {Kind::kOpponentRunsRelay});
        }
    }
    // One account in both seats plays no match on the ladder, or it could win one whenever it liked.
    if (room.name.empty() && room.players.size() == 2 && open_live_match_ &&
        room.players.front()->account_hash != player.account_hash) {
        const Player& master = *room.players.front();
        if (!master.account_hash.empty()) open_live_match_(master.account_hash, player.account_hash);
        if (!player.account_hash.empty()) open_live_match_(player.account_hash, master.account_hash);
    }
}

void Lobby::RelayCall(const Player& sender, Packet packet) {
    if (!wire::ValueAt<std::string>(packet.values, 0)) return;
    Packet call{Kind::kCall, std::move(packet.values)};
    call.values.emplace(call.values.begin(), sender.id);
    TellOther(sender, call);
    if (packet.kind == Kind::kCallBoth) Tell(sender.peer, call);
    Hear(sender);

    Room& room = *sender.room;
    if (room.open && room.kept_calls.size() < kMostKeptCalls) room.kept_calls.push_back(std::move(call));
}

void Lobby::Hear(const Player& sender) {
    Room& room = *sender.room;
    if (&sender == room.players.front()) {
        room.answered = true;
        room.awaits_answer = false;
    } else if (room.name.empty() && !room.answered && !room.awaits_answer) {
        room.awaits_answer = true;
        room.asked_at = wire::Milliseconds();
    }
}

void Lobby::TellOther(const Player& player, const Packet& packet) {
    for (const Player* other : player.room->players) {
        if (other != &player) Tell(other->peer, packet);
    }
}

}  // namespace server
