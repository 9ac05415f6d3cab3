#include "desktop/RelayClient.h"

#include "desktop/RelayLink.h"
#include "platform/Application.h"
#include "wire/Encoding.h"

using Kind = wire::RoomPacket::Kind;

RelayClient::RelayClient(std::function<wire::RoomAddress()> find_relay, std::function<bool()> runs_relay)
    : find_relay_(std::move(find_relay)), runs_relay_(std::move(runs_relay)) {}

RelayClient::~RelayClient() = default;

// The relay is told only the hash that the game server files the account under, which lets the relay beside it
// put a random match on the ladder: the id itself would hand the account to whoever reads the datagrams.
void RelayClient::SetUserId(const std::string& account_id) {
    account_hash_ = account_id.empty() ? "" : wire::AccountHash(account_id);
}

void RelayClient::Connect(const std::string& application_id, const std::string& version) {
    if (link_ || hello_) return;
    if (!Application::IsNetworkReachable()) {
        owes_failure_ = owes_disconnect_ = true;
        return;
    }
    hello_ = wire::RoomPacket{Kind::kHello, {application_id, version, account_hash_}};
    awaits_answer_ = true;
    OpenLink();
}

// Until the relay has seen an old link go, that link's player still sits in its room, where the new one
// would meet it as an opponent.
void RelayClient::OpenLink() {
    if (!hello_ || !closing_.empty()) return;
    const wire::RoomAddress relay = find_relay_();
    // The relay tells the opponent, for whom its end is then this game's leaving.
    if (runs_relay_ && runs_relay_()) hello_->values.emplace_back(uint8_t{1});
    link_ = std::make_unique<RelayLink>(relay, *std::exchange(hello_, std::nullopt));
}

void RelayClient::Disconnect() {
    if (!link_ && !std::exchange(hello_, std::nullopt)) return;
    if (link_) {
        link_->Close();
        closing_.push_back(std::move(link_));
    }
    connected_ = false;
    owes_disconnect_ = true;
}

void RelayClient::JoinRandomRoom() { Ask({Kind::kJoinRandomRoom}); }
void RelayClient::CreateRoom() { Ask({Kind::kCreateRoom}); }
void RelayClient::JoinOrCreateRoom(const std::string& name) { Ask({Kind::kJoinOrCreateRoom, {name}}); }
void RelayClient::CloseRoom() { Send({Kind::kCloseRoom}); }
void RelayClient::RaiseEvent(uint8_t code, const std::string& content) { Send({Kind::kRaiseEvent, {code, content}}); }

void RelayClient::Call(Target target, const std::string& method, std::vector<RoomValue> arguments) {
    arguments.emplace(arguments.begin(), method);
    Send({target == Target::kBoth ? Kind::kCallBoth : Kind::kCallOther, std::move(arguments)});
}

int32_t RelayClient::Timestamp() const {
    return static_cast<int32_t>(wire::Milliseconds() + (link_ ? link_->ClockOffset() : 0));
}

void RelayClient::RefreshTimestamp() {
    if (link_) link_->SyncClock();
}

void RelayClient::Send(wire::RoomPacket packet) {
    if (connected_) link_->Send(std::move(packet));
}

void RelayClient::Ask(wire::RoomPacket packet) {
    awaits_answer_ = true;
    Send(std::move(packet));
}

void RelayClient::AwaitAnswer(std::chrono::milliseconds limit) {
    if (!std::exchange(awaits_answer_, false)) return;
    if (hello_) {
        closing_.clear();  // each waits for its goodbye
        OpenLink();
    }
    if (link_) link_->AwaitNews(limit);
    last_poll_ = wire::Milliseconds();
}

void RelayClient::Poll() {
    // A game that stood still for longer than the relay waits for a silent peer has left, for all its opponent
    // can tell, and may have been given up already. It must not play on with the presses made meanwhile.
    const uint32_t now = wire::Milliseconds();
    const uint32_t standstill = now - std::exchange(last_poll_, now);
    has_stood_still_ = has_stood_still_ || standstill > wire::RoomSocket::kLeastSilenceMs;
    // Alone in its room, or in none, it keeps its place: nobody has waited for it.
    if (standstill > wire::RoomSocket::kMostSilenceMs && connected_ && has_opponent_) Disconnect();
    std::erase_if(closing_, [](const auto& link) { return link->HasEnded(); });
    OpenLink();
    if (!listener_) return;
    if (link_) ReceiveAll();
    if (std::exchange(owes_failure_, false)) listener_->OnConnectionFailed();
    if (std::exchange(owes_disconnect_, false)) listener_->OnDisconnected();
}

// The listener may disconnect at any packet.
void RelayClient::ReceiveAll() {
    // Looked at first, so that no packet is left behind that came just before the end.
    const bool network_lost = !Application::IsNetworkReachable();
    const bool lost = link_->HasEnded() || network_lost;
    while (link_) {
        const auto packet = link_->Receive();
        if (!packet) break;
        Deliver(*packet);
    }
    if (!lost || !link_) return;
    owes_failure_ = !connected_;
    // A relay that ran in the opponent's game has gone with it, unless this game was the one to go silent, or
    // lost its own network.
    const bool opponent_left = connected_ && opponent_runs_relay_ && !has_stood_still_ && !network_lost;
    Disconnect();
    if (opponent_left) listener_->OnPlayerLeft();
}

void RelayClient::Deliver(const wire::RoomPacket& packet) {
    switch (packet.kind) {
        case Kind::kWelcome:
            if (!std::exchange(connected_, true)) listener_->OnConnected();
            break;
        case Kind::kFull:
            Disconnect();
            listener_->OnUserLimitReached();
            break;
        case Kind::kJoined: wire::InvokeWith(*this, &RelayClient::OnJoined, packet.values); break;
        case Kind::kRandomJoinFailed: listener_->OnRandomJoinFailed(); break;
        case Kind::kNamedJoinFailed: listener_->OnNamedJoinFailed(); break;
        case Kind::kPlayerLeft: wire::InvokeWith(*this, &RelayClient::OnPlayerLeft, packet.values); break;
        case Kind::kCall: DeliverCall(packet.values); break;
        case Kind::kEvent: wire::InvokeWith(*listener_, &RoomListener::OnNetworkEvent, packet.values); break;
        case Kind::kOpponentRunsRelay: opponent_runs_relay_ = has_opponent_ = true; break;
        default: break;
    }
}

void RelayClient::DeliverCall(wire::RoomValues values) {
    const auto* sender = wire::ValueAt<int32_t>(values, 0);
    const auto* method = wire::ValueAt<std::string>(values, 1);
    if (!sender || !method) return;
    has_opponent_ = has_opponent_ || *sender != player_id_;
    listener_->OnRemoteCall(*sender, *method, values.subspan(2));
}

void RelayClient::OnJoined(int32_t player_id, int32_t master_id) {
    if (player_id < 1) return;
    opponent_runs_relay_ = has_stood_still_ = false;
    has_opponent_ = player_id != master_id;  // a joiner finds the master there
    player_id_ = player_id;
    master_id_ = master_id;
    listener_->OnJoinedRoom();
}

void RelayClient::OnPlayerLeft(int32_t master_id) {
    opponent_runs_relay_ = has_opponent_ = false;
    master_id_ = master_id;
    listener_->OnPlayerLeft();
}
