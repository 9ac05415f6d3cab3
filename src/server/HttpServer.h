#pragma once

#include <string>

#include "server/Connections.h"
#include "server/GameServer.h"

namespace server {

// A game server behind HTTP. It serves on threads of its own for as long as it lives.
class HttpServer {
public:
    static constexpr char kLoopback[] = "127.0.0.1";
    static constexpr int kAnyFreePort = 0;
    static const Connections::Bounds kBounds;

    // Throws when the server cannot start or the port cannot be had. It listens before it returns.
    explicit HttpServer(ServerOptions options, const std::string& host = kLoopback, int port = kAnyFreePort,
                        const Connections::Bounds& bounds = kBounds);
    ~HttpServer();

    // The base address to configure games with.
    const std::string& url() const { return url_; }
    const GameServer& game_server() const { return game_server_; }
    GameServer& game_server() { return game_server_; }

private:
    Connections::Reply Route(const Connections::Request& request);

    GameServer game_server_;
    Connections connections_;  // after what it serves with
    std::string url_;
};

}  // namespace server
