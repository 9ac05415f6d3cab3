#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

// A crowd on a server on loopback: from each of many addresses, connections that send a whole head and then a byte
// of the body every 2 s, each opened again a second after the server cuts it, for as long as it lives.
class Tricklers {
public:
    Tricklers(uint16_t port, const std::string& action_path, int addresses, int per_address);

    std::atomic<int> opened = 0;

private:
    void Run(const std::stop_token& stop, int addresses, int per_address);

    const uint16_t port_;
    const std::string head_;
    std::jthread worker_;
};
