#pragma once

#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "server/HttpServer.h"
#include "server/Relay.h"

// The game server's options by the loaded configuration. Throws, naming what is wrong.
server::ServerOptions ConfiguredServer(const std::filesystem::path& data_folder);

// Starts a server on a free loopback port and points the game at it. Null when the game was given one.
std::unique_ptr<server::HttpServer> StartOwnServer(const Options& options);

// The configured port of this machine's relay. Throws when it is none.
uint16_t ConfiguredRoomsPort();

// Opens live matches on that server, for a relay that runs beside it.
server::Lobby::LiveMatchOpener LiveMatchesOn(server::HttpServer& beside);

// The relay that the game was given, or else this machine's.
class RelayFinder {
public:
    // Throws, naming what is wrong with the configuration. A relay started here opens live matches on the
    // game's own server, if it has one.
    explicit RelayFinder(server::HttpServer* own_server);

    // Starts this machine's relay if nobody runs it, which may be so at any time: its host can quit.
    wire::RoomAddress Find();
    // Whether the relay that Find gave is the one it started.
    bool RunsRelay() const { return own_.has_value(); }

private:
    std::optional<wire::RoomAddress> given_;
    wire::RoomAddress local_;
    server::Lobby::LiveMatchOpener open_live_match_;
    std::optional<server::Relay> own_;
};
