#include "desktop/RelayClient.h"

#include <gmock/gmock.h>

#include <thread>

#include "app/ServerSetup.h"
#include "app/Setup.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "support/Process.h"

namespace {

using testing::ElementsAre;

// Joins the room "ring" once connected, and notes all that it hears.
struct Player final : RoomListener {
    explicit Player(std::function<wire::RoomAddress()> find_relay, std::function<bool()> runs_relay = {})
        : rooms(std::move(find_relay), std::move(runs_relay)) {
        rooms.SetListener(this);
        rooms.Connect("app", "1");
    }
    explicit Player(const wire::RoomAddress& relay) : Player([relay] { return relay; }) {}

    bool Hears(const std::string& event) {
        return Eventually([&] {
            rooms.Poll();
            return std::ranges::count(heard, event) > 0;
        });
    }

    void OnConnected() override { rooms.JoinOrCreateRoom("ring"); }
    void OnConnectionFailed() override { heard.push_back("failed"); }
    void OnUserLimitReached() override { heard.push_back("full"); }
    void OnDisconnected() override { heard.push_back("disconnected"); }
    void OnJoinedRoom() override { heard.push_back("joined"); }
    void OnRandomJoinFailed() override {}
    void OnNamedJoinFailed() override {}
    void OnPlayerLeft() override { heard.push_back("left"); }
    void OnRemoteCall(int, const std::string& method, std::span<const RoomValue>) override { heard.push_back(method); }
    void OnNetworkEvent(uint8_t, const std::string& content, int) override { heard.push_back(content); }

    RelayClient rooms;
    std::vector<std::string> heard;
};

TEST(RelayClient, FlushesItsCallsAndEndsEveryConnectionExactlyOnce) {
    std::optional<server::Relay> relay(std::in_place, wire::RoomAddress{"127.0.0.1", 0}, 2);
    Player master(relay->address());
    ASSERT_TRUE(master.Hears("joined"));
    Player joiner(relay->address());
    ASSERT_TRUE(joiner.Hears("joined"));
    Player third(relay->address());
    ASSERT_TRUE(third.Hears("disconnected"));

    joiner.rooms.RaiseEvent(0, "event");
    joiner.rooms.Call(Rooms::Target::kBoth, "last call", {});
    joiner.rooms.Disconnect();
    joiner.rooms.Disconnect();
    ASSERT_TRUE(master.Hears("left"));
    relay.reset();
    ASSERT_TRUE(master.Hears("disconnected"));
    Player lost(wire::RoomAddress{"127.0.0.1", 9});
    ASSERT_TRUE(lost.Hears("disconnected"));

    for (Player* player : {&master, &joiner, &third, &lost}) {
        player->rooms.Poll();
        player->rooms.Disconnect();
        player->rooms.Poll();
    }
    EXPECT_THAT(master.heard, ElementsAre("joined", "event", "last call", "left", "disconnected"));
    EXPECT_THAT(joiner.heard, ElementsAre("joined", "disconnected"));
    EXPECT_THAT(third.heard, ElementsAre("full", "disconnected"));
    EXPECT_THAT(lost.heard, ElementsAre("failed", "disconnected"));
    EXPECT_EQ(joiner.rooms.PlayerId(), 2);
}

// A connection that is still saying goodbye leaves its player in the room, for the next one to meet.
TEST(RelayClient, ConnectsAgainOnlyOnceTheOldConnectionHasLeftItsRoom) {
    const server::Relay relay({"127.0.0.1", 0});
    Player player(relay.address());
    for (int round = 0; round < 30; ++round) {
        ASSERT_TRUE(player.Hears("joined"));
        EXPECT_EQ(player.rooms.PlayerId(), 1) << "round " << round;
        std::erase(player.heard, "joined");
        player.rooms.Disconnect();
        player.rooms.Connect("app", "1");
    }
    EXPECT_THAT(player.heard, testing::Not(testing::Contains("left")));
}

TEST(RelayClient, GamesOnOneMachineShareARelayAndTakeItOver) {
    LoadConfiguration({});
    // A port that is free, in place of the configured one that other programs may be on.
    Config::Set("rooms.port", static_cast<double>(server::Relay({"127.0.0.1", 0}).address().port));
    std::optional<RelayFinder> host(std::in_place, nullptr);
    RelayFinder guest(nullptr);

    Player first([&] { return host->Find(); });
    ASSERT_TRUE(first.Hears("joined"));
    Player second([&] { return guest.Find(); });
    ASSERT_TRUE(second.Hears("joined"));
    EXPECT_EQ(second.rooms.PlayerId(), 2);

    host.reset();
    ASSERT_TRUE(second.Hears("disconnected"));
    second.heard.clear();
    second.rooms.Connect("app", "1");
    ASSERT_TRUE(second.Hears("joined"));
    EXPECT_EQ(second.rooms.PlayerId(), 1);
}

// A game that stands still while it waits alone in its room keeps its place there, for nobody has waited for it.
TEST(RelayClient, KeepsALonePlaceThroughAStandstill) {
    const server::Relay relay({"127.0.0.1", 0});
    Player master(relay.address());
    ASSERT_TRUE(master.Hears("joined"));
    std::this_thread::sleep_for(std::chrono::milliseconds(wire::RoomSocket::kMostSilenceMs + 500));
    master.rooms.Poll();
    ASSERT_TRUE(master.rooms.IsConnected());

    Player joiner(relay.address());
    ASSERT_TRUE(joiner.Hears("joined"));
    joiner.rooms.Call(Rooms::Target::kOther, "hello", {});
    ASSERT_TRUE(master.Hears("hello"));
    EXPECT_THAT(master.heard, ElementsAre("joined", "hello"));
}

// For a game that meets its opponent on the relay of the opponent's game, the relay's end is the opponent's
// leaving, but not while its own network is down: then it has lost its connection itself.
TEST(RelayClient, TakesTheEndOfTheOpponentsRelayForItsLeavingWhileItsOwnNetworkIsUp) {
    LoadConfiguration({});
    Config::Set("rooms.port", static_cast<double>(server::Relay({"127.0.0.1", 0}).address().port));
    for (const bool network_up : {true, false}) {
        std::optional<RelayFinder> host(std::in_place, nullptr);
        RelayFinder guest(nullptr);
        Player first([&] { return host->Find(); }, [&] { return host->RunsRelay(); });
        ASSERT_TRUE(first.Hears("joined"));
        Player second([&] { return guest.Find(); }, [&] { return guest.RunsRelay(); });
        ASSERT_TRUE(second.Hears("joined"));
        // Relayed after the news of whose game the relay is.
        first.rooms.Call(Rooms::Target::kOther, "ready", {});
        ASSERT_TRUE(second.Hears("ready"));

        Application::Device().network_reachable = network_up;
        host.reset();
        ASSERT_TRUE(second.Hears("disconnected"));
        Application::Device().network_reachable = true;
        EXPECT_EQ(std::ranges::count(second.heard, "left"), network_up ? 1 : 0) << "network up: " << network_up;
    }
}

}  // namespace
