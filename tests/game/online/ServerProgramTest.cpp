/*
 * Starts the server as a program of its own on the IPv6 loopback, signs a game in through the
 * address it reports, and then connects a room socket to the relay address it reports, which is
 * IPv4.
 */
#include <gmock/gmock.h>

#include "game/online/Online.h"
#include "support/ServerProgram.h"
#include "wire/RoomSocket.h"

namespace {

using namespace std::chrono_literals;
using testing::MatchesRegex;

TEST(ServerProgram, ServesAGameOnIPv6AndSaysWhereItsRelayListens) {
    const ServerProgram program("", {"--host", "::1"});
    EXPECT_THAT(program.url, MatchesRegex(R"(http://\[::1\]:[0-9]+)"));
    EXPECT_THAT(program.rooms, MatchesRegex(R"(127\.0\.0\.1:[0-9]+)"));

    Game game({.driver = {.server = program.url}});
    EXPECT_TRUE(game.WaitUntil([] { return Client().isLogined; }));

    wire::RoomSocket socket({"127.0.0.1", 0}, 1, 1);
    socket.Connect(wire::RoomAddress::Parse(program.rooms).value());
    std::optional<wire::RoomSocket::Event> event;
    // Waits at most 100 times 100 ms, ten seconds, and stops at the first event.
    for (int wait = 0; wait < 100 && !event; ++wait) event = socket.NextEvent(100ms);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, wire::RoomSocket::Event::Kind::kConnected);
}

}  // namespace
