#pragma once

#include <optional>
#include <string>

#include "support/ChildProcess.h"

// A loopback UDP proxy for one client, which delays every datagram by 150 ms each way and loses 5% of them.
// It runs in a process of its own, so make it before any thread.
class BadNetwork {
public:
    explicit BadNetwork(const std::string& target_address);

    std::string address;  // HOST:PORT, as the target's

private:
    std::optional<ChildProcess> process_;
};
