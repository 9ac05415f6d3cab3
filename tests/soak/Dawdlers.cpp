#include "soak/Dawdlers.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A byte each so often keeps a server that waits for each read as long as it will wait.
constexpr auto kPace = 1s;

}  // namespace

Dawdlers::Dawdlers(const RawHttp& http, const std::string& action_path, int count)
    : http_(http), path_(action_path), connections_(count) {
    for (size_t i = 0; i < connections_.size(); ++i) Open(connections_[i], i);
    worker_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void Dawdlers::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(kPace);
        for (size_t i = 0; i < connections_.size(); ++i) {
            if (!Dawdle(connections_[i])) Open(connections_[i], i);
        }
    }
    for (const Connection& connection : connections_) close(connection.socket);
}

// Whether the server still holds it. One that sends nothing more is tried with a read.
bool Dawdlers::Dawdle(Connection& connection) {
    if (connection.socket < 0) return false;
    if (connection.pending.empty()) {
        char byte;
        return recv(connection.socket, &byte, 1, MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    if (!SendAll(connection.socket, connection.pending.substr(0, 1))) return false;
    connection.pending.erase(0, 1);
    return true;
}

void Dawdlers::Open(Connection& connection, size_t kind) {
    if (connection.socket >= 0) close(connection.socket);
    connection.socket = http_.Open();
    ++opened;
    const std::string head = fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n", path_);
    connection.pending.clear();
    switch (kind % 4) {
        case 0: connection.pending = head + std::string(100'000, 'X'); break;  // one endless header
        case 1:
            SendAll(connection.socket, head + "Content-Length: 3000\r\n\r\n");
            connection.pending = "d=" + std::string(3000, 'A');
            break;
        case 2: SendAll(connection.socket, head + "Content-Length: 3000\r\n\r\nd=AAAA"); break;  // then nothing
        default: break;                                                                          // not even a line
    }
}
