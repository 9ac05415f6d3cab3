#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/RawHttp.h"

// Connections from one address that send their request a little at a time, or half of it, or nothing, for as
// long as they live. One that the server closes is opened again.
class Dawdlers {
public:
    Dawdlers(const RawHttp& http, const std::string& action_path, int count);

    std::atomic<int> opened = 0;

private:
    struct Connection {
        int socket = -1;
        std::string pending;  // sent a byte at a time
    };

    void Run(const std::stop_token& stop);
    bool Dawdle(Connection& connection);
    void Open(Connection& connection, size_t kind);

    const RawHttp http_;
    const std::string path_;
    std::vector<Connection> connections_;
    std::jthread worker_;
};
