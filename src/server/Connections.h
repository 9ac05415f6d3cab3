#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "server/Workers.h"

struct sockaddr_storage;

namespace httplib {
class Stream;
}

namespace server {

// Takes TCP connections on a port of its own and serves each on a worker, within bounds that keep slow, idle
// and half-sent connections from starving the rest. A connection over its address's bound is answered 503 and
// closed. Once all places are taken, a new connection takes the place of the one that has waited longest with
// its request's head still unread; only when every request is being handled is it answered 503.
class Connections {
public:
    struct Bounds {
        std::chrono::milliseconds reading;  // for the whole request, head and body, from its acceptance
        std::chrono::milliseconds writing;  // for the whole reply, once the reading time is over
        size_t most_bytes;                  // read from one connection
        int per_address;                    // open at a time; an IPv6 address counts by its /64
        int in_all;                         // and one worker for each
    };

    // Serves one connection. Its stream fails a read or a write past the bounds, or once the server stops.
    using Serve = std::function<void(httplib::Stream&)>;

    // Listens before it returns. Throws std::runtime_error when the address cannot be had.
    Connections(const std::string& host, int port, const Bounds& bounds, Serve serve);
    // Cuts short the connections still open, and waits for their workers.
    ~Connections();

    int port() const { return port_; }

private:
    using AddressKey = std::array<uint8_t, 16>;

    // A connection being served.
    struct Place {
        AddressKey address;
        int socket;
        bool handled = false;  // its head has come whole, so its request may be under way
        bool dropped = false;  // its socket is shut, for a newer connection
    };
    using Places = std::list<Place>;  // in the order of acceptance

    // Closes what it holds.
    class Descriptor {
    public:
        explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
        Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
        Descriptor& operator=(Descriptor&&) = delete;
        ~Descriptor();

        int get() const { return descriptor_; }
        int release() { return std::exchange(descriptor_, -1); }

    private:
        int descriptor_;
    };

    static Descriptor ListenOn(const std::string& host, int port);
    static int PortOf(const Descriptor& socket);
    static AddressKey KeyOf(const sockaddr_storage& address);

    void Listen();
    void Take(Descriptor socket, const sockaddr_storage& peer);
    std::optional<Places::iterator> Admit(const AddressKey& key, int socket);
    bool DropOldestUnread();
    bool StartHandling(Places::iterator place);
    void Leave(Places::iterator place);

    const Bounds bounds_;
    const Serve serve_;
    const Descriptor listening_;
    const Descriptor stopping_;  // readable once the server stops
    const int port_;

    std::mutex lock_;
    Places places_;
    std::map<AddressKey, int> per_address_;
    int in_all_ = 0;  // of the places not dropped

    Workers workers_;
    std::jthread listener_;  // last: it uses all the rest
};

}  // namespace server
