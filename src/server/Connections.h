#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sockaddr_storage;

namespace server {

// Takes TCP connections on a port of its own, one request each. An event loop reads every request whole, within
// bounds that keep slow, idle and trickling connections from starving the rest, and only then hands it to a worker.
// A connection that would take its address past the bound of requests still arriving is answered 503 and closed.
// Once all places are taken, a new connection takes the place of the one that has waited longest with its request
// still arriving, head or body; only when every request has come whole is it answered 503.
class Connections {
public:
    struct Bounds {
        std::chrono::milliseconds reading;  // for the whole request, head and body, from its acceptance
        std::chrono::milliseconds writing;  // for the whole reply, from the end of its handling
        size_t most_head_bytes;
        size_t most_body_bytes;  // or else 413
        int per_address;         // requests still arriving at a time; an IPv6 address counts by its /64
        int in_all;              // connections open at a time
        int workers;             // that handle whole requests
    };

    // A request come whole.
    struct Request {
        std::string_view method;
        std::string_view path;  // without the query
        std::string_view content_type;
        std::string_view body;
    };

    struct Reply {
        int status;
        std::string body;  // sent as text/plain
    };

    // Runs on a worker. What it throws is answered 500.
    using Handle = std::function<Reply(const Request&)>;

    // Listens before it returns. Throws std::runtime_error when the address cannot be had. On connections from the
    // trusted proxies (numeric addresses), the client is the last address of X-Forwarded-For, and every bound holds
    // for it in place of the proxy; elsewhere that header counts for nothing.
    Connections(const std::string& host, int port, const Bounds& bounds,
                const std::vector<std::string>& trusted_proxies, Handle handle);
    // Cuts short the requests still arriving, and answers those that have come whole.
    ~Connections();

    int port() const { return port_; }

    // By the address, and an IPv6 one by its /64, as IPv4 addresses map into IPv6.
    using AddressKey = std::array<uint8_t, 16>;
    static AddressKey KeyOf(const sockaddr_storage& address);
    // Of a numeric address; nothing for any other text.
    static std::optional<AddressKey> KeyOf(std::string_view address);

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
    int port_;
};

// Every open connection takes a descriptor, and the usual soft limit is far below the server's bound: raises it to
// the hard one.
void RaiseDescriptorLimit();

}  // namespace server
