#include "support/RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <climits>

namespace {

sockaddr_in Address(const std::string& host, uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

bool Bind(int socket, const std::string& host) {
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    const sockaddr_in own = Address(host, 0);
    return bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0;
}

void LimitWaits(int socket, std::chrono::milliseconds patience) {
    const timeval limit{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

bool IsReadableWithin(int socket, std::chrono::milliseconds patience) {
    pollfd readable{socket, POLLIN};
    const int most_ms = static_cast<int>(std::min<int64_t>(patience.count(), INT_MAX));
    return poll(&readable, 1, most_ms) != 0;
}

std::optional<HttpAnswer> Parsed(const std::string& bytes) {
    HttpAnswer answer;
    constexpr std::string_view kVersion = "HTTP/1.1 ";
    const size_t head_end = bytes.find("\r\n\r\n");
    if (!bytes.starts_with(kVersion) || head_end == bytes.npos) return std::nullopt;
    std::from_chars(bytes.data() + kVersion.size(), bytes.data() + bytes.size(), answer.status);
    answer.body = bytes.substr(head_end + 4);
    return answer;
}

}  // namespace

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

int RawHttp::Open() const {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in server = Address("127.0.0.1", port_);
    LimitWaits(connection, patience_);
    if (connection >= 0 && Bind(connection, from_host_) &&
        connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) {
        return connection;
    }
    if (connection >= 0) close(connection);
    return -1;
}

std::optional<HttpAnswer> RawHttp::Exchange(std::string_view request) const {
    const int connection = Open();
    if (connection < 0) return std::nullopt;
    // The server may answer and close before it has read everything, as it should for a body too large.
    SendAll(connection, request);
    if (!IsReadableWithin(connection, stops_sending_after_)) shutdown(connection, SHUT_WR);
    std::string received;
    char buffer[16 * 1024];
    for (ssize_t size; (size = recv(connection, buffer, sizeof buffer, 0)) > 0;) received.append(buffer, size);
    close(connection);
    return Parsed(received);
}
