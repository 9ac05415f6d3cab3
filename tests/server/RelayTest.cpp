/*
 * Runs a real relay on a free loopback port and talks to it over bare sockets, one Player for each
 * game. A player connects, greets with its application and version, and then asks for a room;
 * Connect, Greeted and InRoom stop after one, two and all three of these steps. Replies collect in
 * each player's inbox in the order they came, and Next takes them out while Await keeps every
 * socket served. Because the relay reads one player's packets in order, its answer to a question
 * about the time shows that it has dealt with all that this player sent before.
 */
#include "server/Relay.h"

#include <gmock/gmock.h>

#include <deque>
#include <list>
#include <mutex>
#include <set>

#include "support/Mutated.h"
#include "support/RawDatagrams.h"
#include "support/RelayCrowd.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Packet = wire::RoomPacket;
using enum Packet::Kind;
using Event = wire::RoomSocket::Event;
using Clock = std::chrono::steady_clock;

// Bare connections to a relay on a free port, each from an address of its own unless told otherwise.
class Rooms : public testing::Test {
protected:
    struct Player {
        explicit Player(const std::string& host) : socket({host, 0}, 1, 1) {}

        void Send(const Packet& packet) { socket.Send(peer, packet.Encode()); }

        // To the last event: a socket answers the relay only when it has none left.
        void Serve() {
            // A deaf player does not touch its socket at all, so nothing is acknowledged either
            // and the relay's packets to it pile up. A packet that does not decode makes value()
            // throw, which fails the test on the spot.
            while (const auto event = deaf ? std::nullopt : socket.NextEvent(0ms)) {
                connected = event->kind != Event::Kind::kDisconnected;
                if (event->kind == Event::Kind::kPacket) inbox.push_back(Packet::Decode(event->bytes).value());
            }
        }

        wire::RoomSocket socket;
        wire::RoomSocket::Peer peer = nullptr;
        bool connected = false;
        bool deaf = false;  // takes in nothing, and acknowledges nothing
        std::deque<Packet> inbox;
    };

    // Serves every player meanwhile, since an unserved one counts as lost.
    void Await(const std::function<bool()>& condition) {
        for (const auto deadline = Clock::now() + 1min; !condition();) {
            if (Clock::now() > deadline) throw std::runtime_error("the relay did not answer");
            for (Player& player : players_) player.Serve();
            meanwhile_();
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

    Player& Connect(const std::string& host = "") {
        Player& player = players_.emplace_back(host.empty() ? "127.0.0." + std::to_string(players_.size() + 2) : host);
        player.peer = player.socket.Connect(relay_.address());
        Await([&] { return player.connected; });
        return player;
    }

    Player& Greeted(const std::string& application = "app", const std::string& version = "1",
                    const std::string& host = "") {
        Player& player = Connect(host);
        EXPECT_EQ(Ask(player, {kHello, {application, version}}).kind, kWelcome);
        return player;
    }

    Player& InRoom(const std::string& name) {
        Player& player = Greeted();
        EXPECT_EQ(Ask(player, {kJoinOrCreateRoom, {name}}).kind, kJoined);
        return player;
    }

    std::vector<std::string> Opened() {
        const std::scoped_lock lock(opened_lock_);
        return opened_;
    }

    static constexpr int kMostPlayers = 8;
    std::mutex opened_lock_;
    std::vector<std::string> opened_;  // the accounts whose live matches the relay opened
    // Declared after the lock and the list that its callback uses, so that it is destroyed before
    // them.
    Relay relay_{
        {"127.0.0.1", 0}, kMostPlayers, [this](const std::string& account_hash, const std::string& opponent_hash) {
            const std::scoped_lock lock(opened_lock_);
            opened_.push_back(account_hash + " against " + opponent_hash);
        }};
    std::list<Player> players_;
    std::function<void()> meanwhile_ = [] {};
};

TEST_F(Rooms, RandomJoinersMeetOnlyInOpenUnnamedRoomsOfTheirOwnGame) {
    InRoom("named");
    Player &first = Greeted(), &second = Greeted(), &third = Greeted(), &fourth = Greeted();
    EXPECT_EQ(Ask(first, {kJoinRandomRoom}).kind, kRandomJoinFailed);
    EXPECT_EQ(Ask(second, {kJoinRandomRoom}).kind, kRandomJoinFailed);
    EXPECT_EQ(Ask(first, {kCreateRoom}), (Packet{kJoined, {1, 1}}));
    EXPECT_EQ(Ask(Greeted("other app"), {kJoinRandomRoom}).kind, kRandomJoinFailed);
    EXPECT_EQ(Ask(Greeted("app", "2"), {kJoinRandomRoom}).kind, kRandomJoinFailed);
    // Asking to create a room first looks for an open one of the same game. Were it not so, two
    // players who both found none would each sit alone in a new room. Third gets a new one, since
    // this room is now full.
    EXPECT_EQ(Ask(second, {kCreateRoom}), (Packet{kJoined, {2, 1}})) << "both found none at the same moment";

    EXPECT_EQ(Ask(third, {kCreateRoom}), (Packet{kJoined, {1, 1}}));
    third.Send({kCloseRoom});
    // Waits until the relay has read the closing; otherwise the fourth player's request, on
    // another connection, might overtake it.
    ASSERT_TRUE(HearsNothing(third));
    EXPECT_EQ(Ask(fourth, {kJoinRandomRoom}).kind, kRandomJoinFailed);
}

TEST_F(Rooms, ARandomRoomOpensALiveMatchForEachAccountOnceItSeatsTwo) {
    const auto greeted_as = [&](const std::string& account_hash) -> Player& {
        Player& player = Connect();
        EXPECT_EQ(Ask(player, {kHello, {"app", "1", account_hash}}).kind, kWelcome);
        return player;
    };
    for (const char* account_hash : {"friend 1", "friend 2"}) {
        EXPECT_EQ(Ask(greeted_as(account_hash), {kJoinOrCreateRoom, {"ring"}}).kind, kJoined);
    }
    Player& master = greeted_as("master");
    EXPECT_EQ(Ask(master, {kCreateRoom}).kind, kJoined);
    ASSERT_TRUE(HearsNothing(master));
    EXPECT_THAT(Opened(), testing::IsEmpty()) << "a friendly room, and a master alone";

    EXPECT_EQ(Ask(greeted_as("joiner"), {kJoinRandomRoom}).kind, kJoined);
    EXPECT_EQ(Ask(greeted_as("twin"), {kCreateRoom}).kind, kJoined);
    EXPECT_EQ(Ask(greeted_as("twin"), {kJoinRandomRoom}).kind, kJoined) << "one account from two games";
    EXPECT_EQ(Ask(Greeted(), {kCreateRoom}).kind, kJoined) << "an older game, which greets without an account";
    EXPECT_EQ(Ask(greeted_as("late"), {kJoinRandomRoom}).kind, kJoined);
    // They are opened in turn, so that the last one shows that the twin's was never asked for.
    Await([&] { return Opened().size() >= 3; });
    // Each side's account is opened against the other's. Where one side gave no account, only the
    // other's match is opened, with an empty opponent. The twins share one account and so open
    // none, and neither does the friendly room.
    EXPECT_THAT(Opened(), testing::ElementsAre("master against joiner", "joiner against master", "late against "));
}

// For whom the relay's end is the opponent's leaving.
TEST_F(Rooms, APlayerWhoseGameRunsTheRelayIsNamedToItsOpponentOnly) {
    Player &host = Connect(), &guest = Greeted();
    // The last value of the greeting says that the relay runs in this player's own game. The empty
    // text before it keeps the account's place for a player that has none.
    EXPECT_EQ(Ask(host, {kHello, {"app", "1", "", uint8_t{1}}}).kind, kWelcome);
    EXPECT_EQ(Ask(host, {kJoinOrCreateRoom, {"ring"}}).kind, kJoined);
    EXPECT_EQ(Ask(guest, {kJoinOrCreateRoom, {"ring"}}).kind, kJoined);
    EXPECT_EQ(Next(guest).kind, kOpponentRunsRelay);
    EXPECT_TRUE(HearsNothing(host));
    EXPECT_TRUE(HearsNothing(guest));

    Player &first = Greeted(), &second = Greeted();
    EXPECT_EQ(Ask(first, {kJoinOrCreateRoom, {"other"}}).kind, kJoined);
    EXPECT_EQ(Ask(second, {kJoinOrCreateRoom, {"other"}}).kind, kJoined);
    EXPECT_TRUE(HearsNothing(first));
    EXPECT_TRUE(HearsNothing(second));
}

TEST_F(Rooms, ARandomRoomsMasterThatLeavesItsJoinerUnansweredIsSentAwayAndTheRoomTakesNoMore) {
    Player &waiting = Greeted(), &mute = Greeted();
    Player &silent = Greeted(), &held = Greeted(), &answering = Greeted(), &served = Greeted();
    // A joiner that says nothing, as a hostile one may, leaves its master nothing to answer.
    EXPECT_EQ(Ask(waiting, {kCreateRoom}), (Packet{kJoined, {1, 1}}));
    EXPECT_EQ(Ask(mute, {kJoinRandomRoom}), (Packet{kJoined, {2, 1}}));
    EXPECT_EQ(Ask(silent, {kCreateRoom}), (Packet{kJoined, {1, 1}}));
    EXPECT_EQ(Ask(held, {kJoinRandomRoom}), (Packet{kJoined, {2, 1}}));
    held.Send({kCallOther, {"settings"}});
    EXPECT_EQ(Next(silent), (Packet{kCall, {2, "settings"}}));
    EXPECT_TRUE(HearsNothing(silent)) << "asking the time, or calling with no method, answers nobody";
    silent.Send({kCallOther});
    EXPECT_EQ(Ask(answering, {kCreateRoom}), (Packet{kJoined, {1, 1}}));
    EXPECT_EQ(Ask(served, {kJoinRandomRoom}), (Packet{kJoined, {2, 1}}));
    served.Send({kCallOther, {"settings"}});
    EXPECT_EQ(Next(answering), (Packet{kCall, {2, "settings"}}));
    answering.Send({kCallOther, {"settings too"}});
    EXPECT_EQ(Next(served), (Packet{kCall, {1, "settings too"}}));

    // Taken only after all the calls, so the time measured is shorter than what the silent master
    // really had.
    const auto asked = Clock::now();
    EXPECT_EQ(Next(held), (Packet{kPlayerLeft, {2}}));
    EXPECT_GE(Clock::now() - asked, 5s) << "the master had its seconds";
    Await([&] { return !silent.connected; });
    // The joiner that was let down still sits alone in its room, yet nobody new is put there. The
    // other two rooms are full, so the request finds none.
    EXPECT_EQ(Ask(Greeted(), {kJoinRandomRoom}).kind, kRandomJoinFailed);
    EXPECT_TRUE(HearsNothing(served));
    EXPECT_TRUE(HearsNothing(answering));
    EXPECT_TRUE(HearsNothing(mute)) << "its master stayed";
    EXPECT_TRUE(HearsNothing(waiting));
}

TEST_F(Rooms, ANamedRoomTakesTwoAndIsFreeAgainOnceEmpty) {
    Player &master = InRoom("ring"), &joiner = InRoom("ring"), &late = Greeted();
    EXPECT_EQ(Ask(late, {kJoinOrCreateRoom, {"ring"}}).kind, kNamedJoinFailed);

    master.Send({kCloseRoom});
    // What was sent before the disconnect must still arrive, and arrive before the news of the
    // leaving. The number in that news is the one of the player who stays, here 2.
    master.Send({kCallOther, {"last words"}});
    master.socket.Disconnect(master.peer);
    EXPECT_EQ(Next(joiner), (Packet{kCall, {1, "last words"}}));
    EXPECT_EQ(Next(joiner), (Packet{kPlayerLeft, {2}}));
    // One of the two is still inside the closed room, so its name stays taken although a seat is
    // free.
    EXPECT_EQ(Ask(late, {kJoinOrCreateRoom, {"ring"}}).kind, kNamedJoinFailed);

    joiner.socket.Disconnect(joiner.peer);
    // The joiner sees its disconnect only once the relay has answered it, so the room is empty by
    // the time the late player asks. The numbering then starts again at 1.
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
    // A raised event carries the sender's number at the end, a call at the beginning.
    EXPECT_EQ(Next(master), (Packet{kEvent, {uint8_t{0}, "raw", 2}}));

    // Each call comes back to its sender as well, so both receive all 40 and not just the other's
    // 20. Which of two calls comes first is left open; both players only have to see the same
    // order.
    for (int i = 0; i < 40; ++i) (i % 2 ? master : joiner).Send({kCallBoth, {"claim", i}});
    Await([&] { return master.inbox.size() == 40 && joiner.inbox.size() == 40; });
    EXPECT_EQ(master.inbox, joiner.inbox);
}

TEST_F(Rooms, BadPacketsAreDroppedAndReachNoOtherRoom) {
    Player &bystander = InRoom("other"), &victim = InRoom("ring"), &vandal = InRoom("ring"), &stranger = Connect();
    // Sent before the greeting, so it must have no effect. The greeting with numbers in place of
    // texts is dropped too, but does not spoil the proper one that follows.
    stranger.Send({kJoinOrCreateRoom, {"other"}});
    stranger.Send({kHello, {1, 2}});
    EXPECT_EQ(Ask(stranger, {kHello, {"app", "1"}}).kind, kWelcome);
    for (const Packet& packet : std::vector<Packet>{{kCallBoth, {"x"}}, {kCloseRoom}, {kJoinOrCreateRoom, {""}}}) {
        stranger.Send(packet);
    }
    EXPECT_TRUE(HearsNothing(stranger));

    // Calls without a method, with one that is no text or one too long; then kinds that the relay
    // alone may send; then a second greeting and a second room.
    for (const Packet& packet : std::vector<Packet>{{kCallOther},
                                                    {kCallOther, {5}},
                                                    {kCallOther, {std::string(Packet::kMaxBytes, 'x')}},
                                                    {kCall, {1, "forged"}},
                                                    {kPlayerLeft, {1}},
                                                    {kHello, {"app", "1"}},
                                                    {kJoinOrCreateRoom, {"other"}}}) {
        vandal.Send(packet);
    }
    // The vandal has to be asked first: only its own answer shows that the relay has read the bad
    // packets. Asked alone, the victim might report silence too early.
    EXPECT_TRUE(HearsNothing(vandal));
    EXPECT_TRUE(HearsNothing(victim));

    std::mt19937 random(1);
    const Packet call{kCallOther, {"method", 3, 0.5f, "text"}};
    for (int i = 0; i < 2000; ++i) vandal.socket.Send(vandal.peer, Mutated(call.Encode(), random));
    // Some mutated calls are still valid and do reach the victim, so the loop below skips all that
    // comes before this mark.
    vandal.Send({kCallOther, {"end"}});
    while (Next(victim) != Packet{kCall, {2, "end"}}) continue;
    EXPECT_TRUE(HearsNothing(bystander));
}

TEST_F(Rooms, APlayerThatTakesInNothingIsLetGoBeforeItsCallsPileUp) {
    Player &deaf = InRoom("ring"), &loud = InRoom("ring");
    deaf.deaf = true;
    const Packet call{kCallOther, {std::string(Packet::kMaxBytes - 16, 'x')}};
    // Some 800 KB, in bursts that the relay takes in from a player that does.
    constexpr size_t kCalls = 400;
    for (size_t i = 0; i < kCalls; ++i) {
        // Every 40 calls the loud player waits for an answer, so that it never gets far ahead of
        // the relay. It must stay connected, or its own loss could be taken for the deaf one's.
        loud.Send(call);
        if (i % 40 == 0) {
            ASSERT_TRUE(HearsNothing(loud));
        }
    }

    deaf.deaf = false;
    // Ends either way, so that a relay which kept all 400 calls fails the next assertion at once
    // and not after a minute.
    Await([&] { return !deaf.connected || deaf.inbox.size() == kCalls; });
    ASSERT_FALSE(deaf.connected);
    EXPECT_EQ(Next(loud), (Packet{kPlayerLeft, {2}}));
}

TEST_F(Rooms, AFullRelayOrAddressSaysSoAndATakenPortIsReported) {
    for (int i = 0; i < Relay::kMostPerAddress; ++i) Greeted("app", "1", "127.0.0.1");
    // The limits act on the greeting, not on the connection, so the refused game can be told the
    // reason. This refused player is in players_ as well, which is why the loop below goes on to
    // one entry more than kMostPlayers.
    EXPECT_EQ(Ask(Connect("127.0.0.1"), {kHello, {"app", "1"}}).kind, kFull);
    while (std::ssize(players_) <= kMostPlayers) Greeted();
    EXPECT_EQ(Ask(Connect(), {kHello, {"app", "1"}}).kind, kFull);
    EXPECT_THROW(Relay{relay_.address()}, PortUnavailable);
}

// Connections from one address that never say a word, started a few at a time and started again whenever
// the relay refuses or drops one, until the time is up.
class Mutes {
public:
    Mutes(const wire::RoomAddress& relay, int count, Clock::duration persistence)
        : relay_(relay), count_(count), until_(Clock::now() + persistence) {}

    // Called again and again by Await, it empties the socket and then starts at most one
    // connection. A refused attempt ends in kDisconnected without ever having been in connected_;
    // erasing it does nothing there, but its place under way is freed all the same.
    void Serve() {
        while (const auto event = socket_.NextEvent(0ms)) {
            if (event->kind == Event::Kind::kConnected) connected_.insert(event->peer);
            if (event->kind == Event::Kind::kDisconnected) connected_.erase(event->peer), --under_way_;
            most_connected = std::max(most_connected, std::ssize(connected_));
            ever_connected += event->kind == Event::Kind::kConnected;
        }
        if (Clock::now() < until_ && under_way_ < count_) Start();
    }

    bool HaveAllStarted() const { return started_ >= count_; }
    // Nothing here disconnects by itself, so the count falls to 0 only when the relay has dropped
    // every connection.
    bool HaveGivenUp() const { return under_way_ == 0 && Clock::now() >= until_; }

    int64_t most_connected = 0;
    int ever_connected = 0;

private:
    void Start() {
        if (!socket_.Connect(relay_)) throw std::runtime_error("no place for another connection");
        ++started_, ++under_way_;
    }

    const wire::RoomAddress relay_;
    const int count_;
    const Clock::time_point until_;
    // Built from count_, which is declared above it and therefore set before.
    wire::RoomSocket socket_{{"127.0.0.1", 0}, count_, count_};
    std::set<wire::RoomSocket::Peer> connected_;
    int started_ = 0, under_way_ = 0;
};

TEST_F(Rooms, AFloodFromOneAddressLeavesOthersTheirPlaceAndIsSoonLetGo) {
    constexpr int kFlood = 300;
    const RawDatagrams forger("127.0.0.1");
    // Connection requests without the rest of a handshake leave half-open connections at the
    // relay, under the same address that the mutes use next.
    for (uint32_t id = 1; id <= kFlood; ++id) forger.Send(relay_.address(), RawDatagrams::ConnectRequest(id));
    Mutes mutes(relay_.address(), kFlood, 6s);
    meanwhile_ = [&] { mutes.Serve(); };
    Await([&] { return mutes.HaveAllStarted(); });

    // Both honest players come from addresses of their own and must meet while the flood goes on;
    // Await runs the mutes in between.
    const auto start = Clock::now();
    Player &master = InRoom("ring"), &joiner = InRoom("ring");
    master.Send({kCallOther, {"hello"}});
    EXPECT_EQ(Next(joiner), (Packet{kCall, {1, "hello"}}));
    EXPECT_LT(Clock::now() - start, 5s);

    Await([&] { return mutes.HaveGivenUp(); });
    EXPECT_GT(mutes.ever_connected, 0) << "the half-open connections held the address throughout";
    EXPECT_LE(mutes.most_connected, Relay::kMostConnectionsPerAddress);
    // The flooded address is not shut out for good: once the mutes are gone, a game from there is
    // welcomed again.
    Greeted("app", "1", "127.0.0.1");
}

// Addresses that ask to connect eight times a second each and never complete a handshake: a hundred, and more
// than a relay has places for.
TEST(SpreadFlood, KeepsNoPairOfHonestGamesFromMeetingAtOnce) {
    constexpr int kPairs = 4;
    for (const int addresses : {100, 250}) {
        const Relay relay({"127.0.0.1", 0});
        // Lasts a minute, more than the two seconds of lead and four pairs at up to 10 seconds
        // each, 42 in all. It is declared after the relay and so stops before it.
        const SpreadFlood flood(relay.address(), addresses, 125ms, 1min);
        std::this_thread::sleep_for(2s);
        std::vector<double> waited;
        for (int pair = 0; pair < kPairs; ++pair) {
            const auto took = MeetingTime(relay.address(), fmt::format("127.0.2.{}", 2 * pair + 1),
                                          fmt::format("127.0.2.{}", 2 * pair + 2), fmt::format("ring {}", pair), 10s);
            // A pair that never met counts as 99 seconds, which fails the check below but still
            // lets the other pairs run and the figures be printed.
            waited.push_back(took ? std::chrono::duration<double>(*took).count() : 99);
            EXPECT_LT(waited.back(), 5) << addresses << " addresses, pair " << pair;
        }
        EXPECT_GT(flood.sent, addresses * 8) << "for two seconds at least";
        fmt::print("under {} requests a second from {} addresses, pairs met after {:.3f} s\n", addresses * 8, addresses,
                   fmt::join(waited, " s, "));
    }
}

}  // namespace
}  // namespace server
