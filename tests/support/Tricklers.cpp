#include "support/Tricklers.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "support/RawHttp.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kTick = 250ms;
constexpr int kTicksABody = 8;  // a byte every 2 s
constexpr auto kReopenedAfter = 1s;
// Within the server's bound, and far more than will come before its deadline.
constexpr int kBodyBytes = 3000;

}  // namespace

Tricklers::Tricklers(uint16_t port, const std::string& action_path, int addresses, int per_address)
    : port_(port),
      head_(
          fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\nd=", action_path, kBodyBytes)) {
    worker_ = std::jthread(
        [this, addresses, per_address](const std::stop_token& stop) { Run(stop, addresses, per_address); });
}

void Tricklers::Run(const std::stop_token& stop, int addresses, int per_address) {
    struct Connection {
        int socket = -1;
        Clock::time_point cut;
    };
    std::vector<Connection> connections(static_cast<size_t>(addresses * per_address));
    std::vector<RawHttp> from;
    for (int n = 0; n < addresses; ++n) from.emplace_back(fmt::format("127.6.{}.1", n), port_, 1000ms);
    for (int tick = 0; !stop.stop_requested(); ++tick) {
        for (size_t i = 0; i < connections.size(); ++i) {
            Connection& connection = connections[i];
            char byte;
            const ssize_t got = connection.socket >= 0 ? recv(connection.socket, &byte, 1, MSG_DONTWAIT) : -1;
            if (connection.socket >= 0 && (got >= 0 || errno != EAGAIN)) {
                close(std::exchange(connection.socket, -1));
                connection.cut = Clock::now();
            }
            if (connection.socket < 0 && Clock::now() - connection.cut >= kReopenedAfter) {
                connection.socket = from[i / static_cast<size_t>(per_address)].Open();
                if (connection.socket >= 0) SendAll(connection.socket, head_), ++opened;
            } else if (connection.socket >= 0 && tick % kTicksABody == 0) {
                send(connection.socket, "A", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
        std::this_thread::sleep_for(kTick);
    }
    for (const Connection& connection : connections) {
        if (connection.socket >= 0) close(connection.socket);
    }
}
