#pragma once

#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "server/HttpServer.h"

// The game server's options by the loaded configuration. Throws, naming what is wrong.
server::ServerOptions ConfiguredServer(const std::filesystem::path& data_folder);

// Starts a server on a free loopback port and points the game at it. Null when the game was given one.
std::unique_ptr<server::HttpServer> StartOwnServer(const Options& options);
