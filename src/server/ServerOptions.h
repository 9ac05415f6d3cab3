#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "wire/Cipher.h"

namespace server {

struct ServerOptions {
    std::filesystem::path data_folder;

    // What the games must be configured with as well.
    wire::KeyPair envelope;
    std::string salt;
    std::string action_path;

    // Older games are told to update.
    std::string least_version;

    // Every action is put off until this time of the clock.
    int64_t maintenance_until = 0;

    // The settings block that games are sent, by reply key, with its version under "gsv".
    std::map<std::string, std::string> settings;

    // Numeric addresses of proxies in front of the server, which name the client in X-Forwarded-For.
    std::vector<std::string> trusted_proxies;

    // Where the disk refuses, go on in memory and save once it lets us, rather than fail. The game's own server does,
    // since the player would rather play on.
    bool wait_in_memory = false;

    // Seconds that a random live match waits for its loser's confirm, once the winner's has come.
    int64_t losers_confirm_wait = 60;

    // Seconds since 1970, UTC. Called on the server's own threads.
    std::function<int64_t()> clock = [] { return int64_t{std::time(nullptr)}; };
};

}  // namespace server
