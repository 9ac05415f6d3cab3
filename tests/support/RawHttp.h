#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct HttpAnswer {
    int status = 0;
    std::string body;
};

// Connections to a server on loopback from a loopback address of the caller's choice, which carry whatever
// bytes they are given, as no HTTP library would.
class RawHttp {
public:
    // Each read and write fails after the patience. An exchange whose answer is later than the last time limit
    // stops sending: a request that is cut short would otherwise hold a worker for as long as the server waits.
    // The server then reads to the end of what was sent, and answers nothing, since it takes a connection
    // that is closed for sending for gone.
    RawHttp(std::string from_host, uint16_t port, std::chrono::milliseconds patience,
            std::chrono::milliseconds stops_sending_after = std::chrono::milliseconds::max())
        : from_host_(std::move(from_host)),
          port_(port),
          patience_(patience),
          stops_sending_after_(stops_sending_after) {}

    // One request on a connection of its own. Nothing when the server closes it without an answer, or none
    // comes in time.
    std::optional<HttpAnswer> Exchange(std::string_view request) const;

    // A connection that is left to its owner, or -1.
    int Open() const;

private:
    std::string from_host_;
    uint16_t port_;
    std::chrono::milliseconds patience_;
    std::chrono::milliseconds stops_sending_after_;
};

// What a write to a connection that the other end has closed does, instead of raising SIGPIPE.
bool SendAll(int socket, std::string_view bytes);
