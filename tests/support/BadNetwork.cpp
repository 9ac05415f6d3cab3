/*
 * Binds one UDP socket to a free loopback port and forks a child that relays datagrams through it
 * until the child is killed. The parent keeps the address for the client and the process, whose
 * destruction ends the relay. Since the delay is the same for each datagram, the queue's order of
 * arrival is also the order in which they fall due.
 */
#include "support/BadNetwork.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <random>
#include <stdexcept>

#include "wire/RoomSocket.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kDelay{150};
constexpr int kLossPercent = 5;

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

[[noreturn]] void Forward(int socket, sockaddr_in target) {
    struct Datagram {
        Clock::time_point due;
        sockaddr_in to;
        std::string bytes;
    };
    std::deque<Datagram> under_way;
    // The fixed seed makes the same sequence of arrivals lose the same datagrams in each run.
    std::mt19937 random(1);
    sockaddr_in client{};
    for (;;) {
        for (; !under_way.empty() && under_way.front().due <= Clock::now(); under_way.pop_front()) {
            Datagram& next = under_way.front();
            sendto(socket, next.bytes.data(), next.bytes.size(), 0, Generic(next.to), sizeof next.to);
        }
        pollfd readable{socket, POLLIN};
        // The 2 ms limit brings the loop back to the queue even when nothing arrives, so a due
        // datagram isn't held up by silence.
        if (poll(&readable, 1, 2) <= 0) continue;

        char bytes[4096];
        sockaddr_in from{};
        socklen_t from_size = sizeof from;
        const ssize_t size = recvfrom(socket, bytes, sizeof bytes, 0, Generic(from), &from_size);
        if (size < 0 || random() % 100 < kLossPercent) continue;
        // Both sides share the socket, so the source port tells them apart. Both ports are in
        // network byte order and compare as they are.
        const bool is_reply = from.sin_port == target.sin_port;
        if (!is_reply) client = from;
        under_way.push_back({Clock::now() + kDelay, is_reply ? client : target, std::string(bytes, size)});
    }
}

}  // namespace

BadNetwork::BadNetwork(const std::string& target_address) {
    const int proxy = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in own = Loopback(0);
    socklen_t size = sizeof own;
    if (bind(proxy, Generic(own), size) != 0 || getsockname(proxy, Generic(own), &size) != 0) {
        throw std::runtime_error("no port for the proxy");
    }
    address = "127.0.0.1:" + std::to_string(ntohs(own.sin_port));
    process_.emplace([&] { Forward(proxy, Loopback(wire::RoomAddress::Parse(target_address).value().port)); });
    // The child holds its own copy of the descriptor since the fork, so the socket stays open
    // there.
    close(proxy);
}
