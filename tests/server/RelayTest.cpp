#include "server/Relay.h"

#include <gmock/gmock.h>

#include <deque>
#include <list>

#include "support/Mutated.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Packet = wire::RoomPacket;
using enum Packet::Kind;
using Event = wire::RoomSocket::Event;

// Bare connections to a relay on a free port.
class Rooms : public testing::Test {
protected:
    struct Player {
        void Send(const Packet& packet) { socket.Send(peer, packet.Encode()); }

        // To the last event: a socket answers the relay only when it has none left.
        void Serve() {
            while (const auto event = socket.NextEvent(0ms)) {
                connected = event->kind != Event::Kind::kDisconnected;
                if (event->kind == Event::Kind::kPacket) inbox.push_back(Packet::Decode(event->bytes).value());
            }
        }

        wire::RoomSocket socket;
        wire::RoomSocket::Peer peer = nullptr;
        bool connected = false;
        std::deque<Packet> inbox;
    };

    // Serves every player meanwhile, since an unserved one counts as lost.
    void Await(const std::function<bool()>& condition) {
        for (const auto deadline = std::chrono::steady_clock::now() + 1min; !condition();) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the relay did not answer");
            for (Player& player : players_) player.Serve();
            std::this_thread::sleep_for(1ms);
        }
    }

    Packet Next(Player& player) {
        Await([&] { return !player.inbox.empty(); });
        Packet packet = player.inbox.front();
        player.inbox.pop_front();
        return packet;
    }

    Packet Ask(Player& player, const Packet& packet) {
        player.Send(packet);
        return Next(player);
    }

    // Whether the relay, having read all that this player sent, has had nothing to tell.
    bool HearsNothing(Player& player) { return Ask(player, {kAskTime, {0}}).kind == kTime; }

    Player& Connect() {
        Player& player = players_.emplace_back();
        player.peer = player.socket.Connect(relay_.address());
        Await([&] { return player.connected; });
        return player;
    }

    Player& Greeted(const std::string& application = "app", const std::string& version = "1") {
        Player& player = Connect();
        EXPECT_EQ(Ask(player, {kHello, {application, version}}).kind, kWelcome);
        return player;
    }

    Player& InRoom(const std::string& name) {
        Player& player = Greeted();
        EXPECT_EQ(Ask(player, {kJoinOrCreateRoom, {name}}).kind, kJoined);
        return player;
    }

    static constexpr int kMostPlayers = 8;
    Relay relay_{{"127.0.0.1", 0}, kMostPlayers};
    std::list<Player> players_;
};

TEST_F(Rooms, RandomJoinersMeetOnlyInOpenUnnamedRoomsOfTheirOwnGame) {
    InRoom("named");
    Player &first = Greeted(), &second = Greeted(), &third = Greeted(), &fourth = Greeted();
    EXPECT_EQ(Ask(first, {kJoinRandomRoom}).kind, kRandomJoinFailed);
    EXPECT_EQ(Ask(second, {kJoinRandomRoom}).kind, kRandomJoinFailed);
    EXPECT_EQ(Ask(first, {kCreateRoom}), (Packet{kJoined, {1, 1}}));
    EXPECT_EQ(Ask(Greeted("other app"), {kJoinRandomRoom}).kind, kRandomJoinFailed);
    EXPECT_EQ(Ask(Greeted("app", "2"), {kJoinRandomRoom}).kind, kRandomJoinFailed);
    EXPECT_EQ(Ask(second, {kCreateRoom}), (Packet{kJoined, {2, 1}})) << "both found none at the same moment";

    EXPECT_EQ(Ask(third, {kCreateRoom}), (Packet{kJoined, {1, 1}}));
    third.Send({kCloseRoom});
    ASSERT_TRUE(HearsNothing(third));
    EXPECT_EQ(Ask(fourth, {kJoinRandomRoom}).kind, kRandomJoinFailed);
}

TEST_F(Rooms, ANamedRoomTakesTwoAndIsFreeAgainOnceEmpty) {
    Player &master = InRoom("ring"), &joiner = InRoom("ring"), &late = Greeted();
    EXPECT_EQ(Ask(late, {kJoinOrCreateRoom, {"ring"}}).kind, kNamedJoinFailed);

    master.Send({kCloseRoom});
    master.Send({kCallOther, {"last words"}});
    master.socket.Disconnect(master.peer);
    EXPECT_EQ(Next(joiner), (Packet{kCall, {1, "last words"}}));
    EXPECT_EQ(Next(joiner), (Packet{kPlayerLeft, {2}}));
    EXPECT_EQ(Ask(late, {kJoinOrCreateRoom, {"ring"}}).kind, kNamedJoinFailed);

    joiner.socket.Disconnect(joiner.peer);
    Await([&] { return !joiner.connected; });
    EXPECT_EQ(Ask(late, {kJoinOrCreateRoom, {"ring"}}), (Packet{kJoined, {1, 1}}));
}

TEST_F(Rooms, CallsAreKeptForAJoinerAndReachBothInOneOrder) {
    Player& master = InRoom("ring");
    master.Send({kCallOther, {"early", uint8_t{7}, -1.5f}});
    ASSERT_TRUE(HearsNothing(master));
    Player& joiner = InRoom("ring");
    EXPECT_EQ(Next(joiner), (Packet{kCall, {1, "early", uint8_t{7}, -1.5f}}));
    joiner.Send({kRaiseEvent, {uint8_t{0}, "raw"}});
    EXPECT_EQ(Next(master), (Packet{kEvent, {uint8_t{0}, "raw", 2}}));

    for (int i = 0; i < 40; ++i) (i % 2 ? master : joiner).Send({kCallBoth, {"claim", i}});
    Await([&] { return master.inbox.size() == 40 && joiner.inbox.size() == 40; });
    EXPECT_EQ(master.inbox, joiner.inbox);
}

TEST_F(Rooms, BadPacketsAreDroppedAndReachNoOtherRoom) {
    Player &bystander = InRoom("other"), &victim = InRoom("ring"), &vandal = InRoom("ring"), &stranger = Connect();
    stranger.Send({kJoinOrCreateRoom, {"other"}});
    stranger.Send({kHello, {1, 2}});
    EXPECT_EQ(Ask(stranger, {kHello, {"app", "1"}}).kind, kWelcome);
    for (const Packet& packet : std::vector<Packet>{{kCallBoth, {"x"}}, {kCloseRoom}, {kJoinOrCreateRoom, {""}}}) {
        stranger.Send(packet);
    }
    EXPECT_TRUE(HearsNothing(stranger));

    for (const Packet& packet : std::vector<Packet>{{kCallOther},
                                                    {kCallOther, {5}},
                                                    {kCallOther, {std::string(Packet::kMaxBytes, 'x')}},
                                                    {kCall, {1, "forged"}},
                                                    {kPlayerLeft, {1}},
                                                    {kHello, {"app", "1"}},
                                                    {kJoinOrCreateRoom, {"other"}}}) {
        vandal.Send(packet);
    }
    EXPECT_TRUE(HearsNothing(vandal));
    EXPECT_TRUE(HearsNothing(victim));

    std::mt19937 random(1);
    const Packet call{kCallOther, {"method", 3, 0.5f, "text"}};
    for (int i = 0; i < 2000; ++i) vandal.socket.Send(vandal.peer, Mutated(call.Encode(), random));
    vandal.Send({kCallOther, {"end"}});
    while (Next(victim) != Packet{kCall, {2, "end"}}) continue;
    EXPECT_TRUE(HearsNothing(bystander));
}

TEST_F(Rooms, AFullRelaySaysSoAndATakenPortIsReported) {
    for (int i = 0; i < kMostPlayers; ++i) Greeted();
    EXPECT_EQ(Ask(Connect(), {kHello, {"app", "1"}}).kind, kFull);
    EXPECT_THROW(Relay{relay_.address()}, PortUnavailable);
}

}  // namespace
}  // namespace server
