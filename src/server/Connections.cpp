#include "server/Connections.h"

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// Connections wait here only until the listener takes them, which it does at once.
constexpr int kBacklog = 128;
// A connection that cannot be taken for want of descriptors stays queued and would wake the listener at once.
constexpr int kOutOfDescriptorsPauseMs = 50;
constexpr char kRefusal[] = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Until `events` on the socket; false at the deadline, or once `stopping` is readable.
bool Await(int socket, short events, int stopping, Clock::time_point deadline) {
    pollfd polled[] = {{socket, events, 0}, {stopping, POLLIN, 0}};
    for (;;) {
        const int64_t left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        const int ready = ::poll(polled, std::size(polled), static_cast<int>(std::min<int64_t>(left, INT_MAX)));
        if (ready > 0) return polled[1].revents == 0;
        if (ready < 0 && errno != EINTR) return false;
    }
}

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char host[NI_MAXHOST], service[NI_MAXSERV];
    const bool named = getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof address, host, sizeof host,
                                   service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0;
    ip = named ? host : "";
    port = named ? std::atoi(service) : 0;
}

// Finds the empty line that ends a request's head. The library wants every line of it ended by CRLF, but
// would skip one ended by LF alone; "\n\r\n" ends the head in either case.
class HeadEnd {
public:
    // Whether the bytes, which follow those given before, hold the end.
    bool Ends(std::string_view bytes) {
        for (const char byte : bytes) {
            if (byte == '\n') {
                if (matched_ == 2) return passed_ = true;
                matched_ = 1;
            } else {
                matched_ = matched_ == 1 && byte == '\r' ? 2 : 0;
            }
        }
        return false;
    }
    bool Passed() const { return passed_; }

private:
    int matched_ = 0;  // of "\n\r\n"
    bool passed_ = false;
};

// One connection as the library reads and writes it: no more bytes than its budget, and nothing past its
// deadlines or once the server stops.
class BoundedStream final : public httplib::Stream {
public:
    // `head_read` is told once the head has come whole, before the library sees its end; false fails the read.
    BoundedStream(int socket, const sockaddr_storage& peer, const Connections::Bounds& bounds,
                  Clock::time_point accepted, int stopping, std::function<bool()> head_read)
        : socket_(socket),
          peer_(peer),
          stopping_(stopping),
          head_read_(std::move(head_read)),
          budget_(bounds.most_bytes),
          read_until_(accepted + bounds.reading),
          write_until_(read_until_ + bounds.writing) {}

    bool is_readable() const override { return begin_ < end_ || Await(socket_, POLLIN, stopping_, read_until_); }
    bool is_writable() const override { return Await(socket_, POLLOUT, stopping_, write_until_); }

    ssize_t read(char* into, size_t size) override {
        if (begin_ == end_) {
            if (const ssize_t got = Fill(); got <= 0) return got;
        }
        const size_t count = std::min(size, end_ - begin_);
        if (!head_.Passed() && head_.Ends(std::string_view(buffer_.data() + begin_, count)) && !head_read_()) {
            budget_ = 0, begin_ = end_;  // and every read after
            return -1;
        }
        std::memcpy(into, buffer_.data() + begin_, count);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override {
        while (is_writable()) {
            const ssize_t sent = ::send(socket_, from, size, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent >= 0 || (errno != EAGAIN && errno != EINTR)) return sent;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(peer_, ip, port); }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage local{};
        socklen_t size = sizeof local;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &size);
        Describe(local, ip, port);
    }

    socket_t socket() const override { return socket_; }

private:
    // The library reads a head byte by byte, so this takes in what has come at once.
    ssize_t Fill() {
        while (budget_ > 0 && Await(socket_, POLLIN, stopping_, read_until_)) {
            const ssize_t got = ::recv(socket_, buffer_.data(), std::min(buffer_.size(), budget_), MSG_DONTWAIT);
            if (got >= 0) {
                begin_ = 0, end_ = static_cast<size_t>(got);
                budget_ -= end_;
                return got;
            }
            if (errno != EAGAIN && errno != EINTR) break;
        }
        return -1;
    }

    const int socket_;
    const sockaddr_storage peer_;
    const int stopping_;
    const std::function<bool()> head_read_;
    HeadEnd head_;
    size_t budget_;
    const Clock::time_point read_until_, write_until_;
    std::array<char, 4096> buffer_;
    size_t begin_ = 0, end_ = 0;
};

}  // namespace

Connections::Descriptor::~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

Connections::Connections(const std::string& host, int port, const Bounds& bounds, Serve serve)
    : bounds_(bounds),
      serve_(std::move(serve)),
      listening_(ListenOn(host, port)),
      stopping_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      port_(PortOf(listening_)),
      workers_(static_cast<size_t>(bounds.in_all)) {
    if (stopping_.get() < 0) throw std::runtime_error(fmt::format("cannot serve on {}:{}", host, port));
    listener_ = std::jthread([this] { Listen(); });
}

Connections::~Connections() {
    const uint64_t stop = 1;
    // It is never read, so that every wait sees it.
    [[maybe_unused]] const ssize_t written = ::write(stopping_.get(), &stop, sizeof stop);
    listener_.join();
}

Connections::Descriptor Connections::ListenOn(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, freeaddrinfo);
        for (const addrinfo* address = found; address; address = address->ai_next) {
            Descriptor socket(::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol));
            // Unlike SO_REUSEPORT, this lets no second server share the port unnoticed.
            const int yes = 1;
            setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            if (::bind(socket.get(), address->ai_addr, address->ai_addrlen) == 0 &&
                ::listen(socket.get(), kBacklog) == 0) {
                return socket;
            }
        }
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
}

int Connections::PortOf(const Descriptor& socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
    std::string ip;
    int port = 0;
    Describe(address, ip, port);
    return port;
}

Connections::AddressKey Connections::KeyOf(const sockaddr_storage& address) {
    AddressKey key{};
    if (address.ss_family == AF_INET) {
        // As the IPv4-mapped address that a dual-stack socket reports for the same peer.
        sockaddr_in ipv4;
        std::memcpy(&ipv4, &address, sizeof ipv4);
        key[10] = key[11] = 0xff;
        std::memcpy(key.data() + 12, &ipv4.sin_addr, 4);
    } else if (address.ss_family == AF_INET6) {
        sockaddr_in6 ipv6;
        std::memcpy(&ipv6, &address, sizeof ipv6);
        std::memcpy(key.data(), &ipv6.sin6_addr, key.size());
        // One host is usually given a whole /64, and can speak from any address in it.
        if (!IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr)) std::fill(key.begin() + 8, key.end(), 0);
    }
    return key;
}

void Connections::Listen() {
    while (Await(listening_.get(), POLLIN, stopping_.get(), Clock::time_point::max())) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        Descriptor socket(::accept4(listening_.get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC));
        if (socket.get() >= 0) {
            Take(std::move(socket), peer);
        } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            pollfd stop = {stopping_.get(), POLLIN, 0};
            ::poll(&stop, 1, kOutOfDescriptorsPauseMs);
        }
    }
}

void Connections::Take(Descriptor socket, const sockaddr_storage& peer) {
    const auto accepted = Clock::now();
    // A reply goes out in two writes; the second would wait for the acknowledgement of the first.
    const int yes = 1;
    setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const auto place = Admit(KeyOf(peer), socket.get());
    if (!place) {
        [[maybe_unused]] const ssize_t sent =
            ::send(socket.get(), kRefusal, sizeof kRefusal - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
        return;
    }
    workers_.Run([this, descriptor = socket.release(), peer, accepted, place = *place] {
        const Descriptor socket(descriptor);
        BoundedStream stream(socket.get(), peer, bounds_, accepted, stopping_.get(),
                             [this, place] { return StartHandling(place); });
        serve_(stream);
        // Before the peer sees the end, which it may take for a free place; and before the socket closes, since
        // the listener may shut it for a newer connection until then.
        Leave(place);
        ::shutdown(socket.get(), SHUT_RDWR);
    });
}

std::optional<Connections::Places::iterator> Connections::Admit(const AddressKey& key, int socket) {
    const std::scoped_lock lock(lock_);
    const auto found = per_address_.find(key);
    if (found != per_address_.end() && found->second >= bounds_.per_address) return std::nullopt;
    // The dropped are gone within moments; this bounds the descriptors that they hold meanwhile.
    const bool room = places_.size() < 2 * static_cast<size_t>(bounds_.in_all);
    if (!room || (in_all_ >= bounds_.in_all && !DropOldestUnread())) return std::nullopt;
    ++per_address_[key], ++in_all_;
    return places_.insert(places_.end(), Place{.address = key, .socket = socket});
}

// A request whose head is still coming has done nothing yet, so it may be cut. Its worker finds the socket shut
// and leaves.
bool Connections::DropOldestUnread() {
    const auto oldest =
        std::ranges::find_if(places_, [](const Place& place) { return !place.handled && !place.dropped; });
    if (oldest == places_.end()) return false;
    oldest->dropped = true;
    ::shutdown(oldest->socket, SHUT_RDWR);
    --in_all_;
    return true;
}

bool Connections::StartHandling(Places::iterator place) {
    const std::scoped_lock lock(lock_);
    place->handled = !place->dropped;
    return place->handled;
}

void Connections::Leave(Places::iterator place) {
    const std::scoped_lock lock(lock_);
    if (!place->dropped) --in_all_;
    if (--per_address_[place->address] == 0) per_address_.erase(place->address);
    places_.erase(place);
}

}  // namespace server
