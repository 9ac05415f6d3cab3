#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/GameServer.h"

namespace httplib {
class Server;
}

namespace server {

// A game server behind HTTP. It serves on threads of its own for as long as it lives.
class HttpServer {
public:
    static constexpr char kLoopback[] = "127.0.0.1";
    static constexpr int kAnyFreePort = 0;

    // Throws when the server cannot start or the port cannot be had.
    explicit HttpServer(ServerOptions options, const std::string& host = kLoopback, int port = kAnyFreePort);
    ~HttpServer();

    // The base address to configure games with.
    const std::string& url() const { return url_; }
    const GameServer& game_server() const { return game_server_; }

private:
    void AddRoutes();
    int Bind(const std::string& host, int port);

    GameServer game_server_;
    std::unique_ptr<httplib::Server> http_;
    std::string url_;
    std::jthread listener_;
};

}  // namespace server
