/*
 * Listens on a TCP port, reads one HTTP request per connection on a single event-loop thread,
 * answers it and closes. An accepted socket goes through Accept and Take into a Session, which
 * reads head and body, hands itself to a worker, and is posted back to the loop to write the
 * reply. The session lists, the per-address counts and the stopping flag belong to the loop's
 * thread and have no lock, so a worker must post to the loop and not touch them. Shutdown depends
 * on order: arriving requests are dropped, the workers finish, and only then may the loop run out.
 */
#include "server/Connections.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

// Before Asio, whose support for coroutines wants it without including it.
#include <utility>

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstring>
#include <future>
#include <list>
#include <map>
#include <thread>

#include "server/Workers.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A burst of new connections waits here for the loop, which takes them at once.
constexpr int kBacklog = 4096;
// A connection that cannot be taken for want of descriptors stays queued and would wake the loop at once.
constexpr auto kOutOfDescriptorsPause = 50ms;
// Descriptors beyond the connections: the database, its log, the relay's socket, the program's own.
constexpr rlim_t kOtherDescriptors = 64;

// Sent without its terminating null, hence the sizeof less one where it is written.
constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

std::string_view Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 413: return "Payload Too Large";
        case 503: return "Service Unavailable";
        default: return "Internal Server Error";
    }
}

// Content-Length is the body's size in bytes, so an empty body gives 0 and the peer waits for
// nothing more.
std::string Response(int status, std::string_view body) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
        Reason(status), body.size(), body);
}

const std::string kRefusal = Response(503, "");

// Borrows the bytes: the view is good only as long as the text that it was made from.
std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

// Without waiting: what the socket cannot take at once is not sent.
void SendAtOnce(tcp::socket& socket, std::string_view bytes) {
    // MSG_NOSIGNAL matters when the peer has already gone: the send would otherwise raise SIGPIPE,
    // which ends the process by default.
    [[maybe_unused]] const ssize_t sent =
        ::send(socket.native_handle(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

// Answered 503 and closed. What the peer has sent is taken in first, since a socket closed with bytes unread resets
// the connection, which may reach the peer before the answer.
void Refuse(tcp::socket& socket) {
    SendAtOnce(socket, kRefusal);
    ::shutdown(socket.native_handle(), SHUT_WR);
    // At most 16 reads of 4096 bytes, 65536 in all, so that a peer that keeps sending cannot hold
    // up the loop here.
    std::array<char, 4096> unread;
    for (int reads = 0; reads < 16 && ::recv(socket.native_handle(), unread.data(), unread.size(), MSG_DONTWAIT) > 0;
         ++reads) {
    }
}

// The address itself, as an IPv4 address maps into IPv6.
Connections::AddressKey ExactKeyOf(const sockaddr_storage& address) {
    Connections::AddressKey key{};
    if (address.ss_family == AF_INET) {
        sockaddr_in ipv4;
        std::memcpy(&ipv4, &address, sizeof ipv4);
        // Bytes 10 and 11 set to 0xff with the IPv4 address in bytes 12 to 15 is the IPv4-mapped
        // form, so a client has the same key whether it arrives over an IPv4 socket or one that
        // takes both.
        key[10] = key[11] = 0xff;
        std::memcpy(key.data() + 12, &ipv4.sin_addr, 4);
    } else if (address.ss_family == AF_INET6) {
        sockaddr_in6 ipv6;
        std::memcpy(&ipv6, &address, sizeof ipv6);
        std::memcpy(key.data(), &ipv6.sin6_addr, key.size());
    }
    return key;
}

// Numeric text only. No name is looked up, so this can run on the loop without waiting for a
// resolver. Only the family and the address are filled in; the port stays zero.
std::optional<sockaddr_storage> Parsed(std::string_view text) {
    // inet_pton wants a terminated string, which a view does not promise.
    const std::string address(text);
    sockaddr_storage parsed{};
    sockaddr_in ipv4{.sin_family = AF_INET};
    sockaddr_in6 ipv6{.sin6_family = AF_INET6};
    if (inet_pton(AF_INET, address.c_str(), &ipv4.sin_addr) == 1) {
        std::memcpy(&parsed, &ipv4, sizeof ipv4);
    } else if (inet_pton(AF_INET6, address.c_str(), &ipv6.sin6_addr) == 1) {
        std::memcpy(&parsed, &ipv6, sizeof ipv6);
    } else {
        return std::nullopt;
    }
    return parsed;
}

sockaddr_storage StorageOf(const tcp::endpoint& endpoint) {
    sockaddr_storage storage{};
    std::memcpy(&storage, endpoint.data(), std::min<size_t>(endpoint.size(), sizeof storage));
    return storage;
}

// Tries each address that the host resolves to and returns the first socket that both binds and
// listens. The caller owns the descriptor. A host that does not resolve ends in the same exception
// as a port already taken.
int ListenOn(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, freeaddrinfo);
        for (const addrinfo* address = found; address; address = address->ai_next) {
            const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
            if (socket < 0) continue;
            // Unlike SO_REUSEPORT, this lets no second server share the port unnoticed.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            if (::bind(socket, address->ai_addr, address->ai_addrlen) == 0 && ::listen(socket, kBacklog) == 0) {
                return socket;
            }
            ::close(socket);
        }
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
}

// As many connections as the descriptors allow.
int MostConnections(int wanted) {
    // With a soft limit of 1024 and 5000 wanted, the room is 1024 - 64 = 960, and 960 is returned.
    // A limit of 128 or less gives a flat 64, which also keeps the unsigned subtraction from
    // wrapping.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    const rlim_t room = limit.rlim_cur > 2 * kOtherDescriptors ? limit.rlim_cur - kOtherDescriptors : kOtherDescriptors;
    return static_cast<int>(std::min<rlim_t>(static_cast<rlim_t>(wanted), room));
}

}  // namespace

// Call it before a Connections is built, since MostConnections reads the soft limit once, at
// construction. A failure leaves the limit as it was.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Everything but the workers runs on the loop's one thread, which alone touches the sessions and their counts.
class Connections::Loop {
public:
    Loop(int listening, const Bounds& bounds, const std::vector<std::string>& trusted_proxies, Handle handle);
    ~Loop();

private:
    // The lists hold plain pointers and own nothing. A session lives through the shared pointers
    // captured by its pending handlers, and Leave takes it off its list.
    class Session;
    using Sessions = std::list<Session*>;  // in the order of acceptance

    void Accept();
    void Take(tcp::socket socket, const tcp::endpoint& peer);
    // Compares the whole address, not the /64 that the counts use: a neighbour of a trusted IPv6
    // proxy is not itself trusted.
    bool IsTrusted(const AddressKey& exact) const { return std::ranges::find(trusted_, exact) != trusted_.end(); }
    bool HasRoomFor(const AddressKey& key) const {
        const auto found = arriving_per_address_.find(key);
        return found == arriving_per_address_.end() || found->second < bounds_.per_address;
    }
    void Count(const AddressKey& key) { ++arriving_per_address_[key]; }
    // Must pair with one earlier Count. An entry that reaches zero is erased, so the map holds
    // only addresses with a request arriving and does not grow with every client ever seen.
    void Uncount(const AddressKey& key) {
        if (--arriving_per_address_[key] == 0) arriving_per_address_.erase(key);
    }

    // A copy whose in_all may be lower than asked for, trimmed to the descriptors.
    const Bounds bounds_;
    // Called on the workers, so with more than one of them it must bear calls that overlap.
    const Handle handle_;
    std::vector<AddressKey> trusted_;
    // The 1 is a hint that a single thread runs it; other threads may still post to it.
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    asio::steady_timer pause_;
    // A member because the accept fills it in after Accept has returned.
    tcp::endpoint peer_;  // of the connection being accepted
    // The front has waited longest and is the first to be cut when all places are taken.
    Sessions arriving_;   // whose requests are still coming
    Sessions answering_;  // whose requests have come whole
    std::map<AddressKey, int> arriving_per_address_;
    bool stopping_ = false;
    // Optional so that the destructor can end the workers while the loop is still running.
    std::optional<Workers> workers_;
    // Keeps run() from returning when nothing is pending, for example while every open request is
    // with a worker.
    asio::executor_work_guard<asio::io_context::executor_type> running_;
    std::thread thread_;  // last: it uses all the rest
};

// One connection from acceptance to close. Its stage only moves forward, and except for Handle its
// methods run on the loop's thread. Each asynchronous step captures a shared pointer to the
// session, so it outlives being dropped until its last handler has run.
class Connections::Loop::Session : public std::enable_shared_from_this<Session> {
public:
    // `counted` is the address that its arriving request counts for: none for a trusted proxy until its head names
    // the client.
    Session(Loop& loop, tcp::socket socket, const tcp::endpoint& peer, std::optional<AddressKey> counted, bool proxied)
        : loop_(loop),
          stream_(std::move(socket)),
          peer_(peer),
          buffer_(loop.bounds_.most_head_bytes + loop.bounds_.most_body_bytes),
          counted_(counted),
          proxied_(proxied) {
        parser_.header_limit(static_cast<uint32_t>(loop.bounds_.most_head_bytes));
        parser_.body_limit(loop.bounds_.most_body_bytes);
        if (counted_) loop_.Count(*counted_);
        // A list iterator stays valid when its element is spliced into another list, so place_
        // serves for both lists.
        place_ = loop_.arriving_.insert(loop_.arriving_.end(), this);
    }

    // Apart from the constructor because shared_from_this needs a shared pointer that already owns
    // the session.
    void Start(Clock::time_point accepted) {
        // A fixed point in time, set once and not renewed by later reads: sending a byte now and
        // then wins a slow peer no more time.
        stream_.expires_at(accepted + loop_.bounds_.reading);
        http::async_read_header(stream_, buffer_, parser_,
                                [self = shared_from_this()](beast::error_code error, size_t) { self->OnHead(error); });
    }

    // Shuts its socket, which ends what it awaits.
    void Drop() {
        // Leaving first puts the lists and counts right at once. The handlers of the cancelled
        // operations come later, find the session gone and do nothing.
        Leave();
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.socket().close(ignored);
    }

private:
    // kArriving means listed in arriving_, kAnswering in answering_, and kGone in neither.
    enum class Stage { kArriving, kAnswering, kGone };

    void OnHead(beast::error_code error) {
        // A read may have succeeded just before the session was dropped; its handler then arrives
        // without an error, and Fail returns because the session is gone.
        if (error || stage_ != Stage::kArriving) return Fail(error);
        const auto& request = parser_.get();
        // Only the head names the client behind a proxy, so the check that Take makes for direct
        // connections is made here, before any body is read.
        if (proxied_) {
            const AddressKey client = ClientBehindProxy();
            if (!loop_.HasRoomFor(client)) return Answer(kRefusal);
            loop_.Count(client);
            counted_ = client;
        }
        // Version 11 is HTTP/1.1. Such a client may hold back its body until it is told to go on,
        // so reading the body straight away could last until the deadline.
        if (request.version() >= 11 && beast::iequals(request[http::field::expect], "100-continue")) {
            // The reply would otherwise wait for the acknowledgement of this.
            beast::error_code ignored;
            stream_.socket().set_option(tcp::no_delay(true), ignored);
            asio::async_write(stream_, asio::buffer(kContinue, sizeof kContinue - 1),
                              [self = shared_from_this()](beast::error_code error, size_t) {
                                  if (error) return self->Fail(error);
                                  self->ReadBody();
                              });
            return;
        }
        ReadBody();
    }

    // The last address of the last X-Forwarded-For, which the proxy added; the proxy's own when there is none.
    AddressKey ClientBehindProxy() const {
        // When the header occurs more than once, the last one wins, as each overwrites the one
        // before.
        std::string_view forwarded;
        for (const auto& field : parser_.get()) {
            if (beast::iequals(field.name_string(), "X-Forwarded-For")) forwarded = View(field.value());
        }
        // From "a, b" this keeps " b", which the trimming below makes "b". Entries further left
        // may have been written by the client itself and are passed over.
        const size_t comma = forwarded.rfind(',');
        if (comma != forwarded.npos) forwarded.remove_prefix(comma + 1);
        while (!forwarded.empty() && (forwarded.front() == ' ' || forwarded.front() == '\t'))
            forwarded.remove_prefix(1);
        while (!forwarded.empty() && (forwarded.back() == ' ' || forwarded.back() == '\t')) forwarded.remove_suffix(1);
        // An empty value, or one that is not a bare numeric address, counts for the proxy's own
        // address.
        return KeyOf(forwarded).value_or(KeyOf(StorageOf(peer_)));
    }

    // Goes on with the same parser and buffer, which may already hold the start of the body, and
    // under the deadline set in Start.
    void ReadBody() {
        http::async_read(stream_, buffer_, parser_,
                         [self = shared_from_this()](beast::error_code error, size_t) { self->OnBody(error); });
    }

    void OnBody(beast::error_code error) {
        if (error || stage_ != Stage::kArriving) return Fail(error);
        // Before the handling, so that a slow handler does not use up its client's allowance, and
        // so that Take can no longer cut this request.
        StopArriving();
        // The reading deadline has been met; Answer sets a fresh one for the writing.
        stream_.expires_never();
        loop_.workers_->Run([self = shared_from_this()] { self->Handle(); });
    }

    // On a worker.
    void Handle() {
        // The request's views point into parser_, which stays untouched because no read is pending
        // while the worker has the session.
        const auto& request = parser_.get();
        const std::string_view target = View(request.target());
        // A target of "/save?x=1" gives the path "/save"; without a question mark, find returns
        // npos and the whole target is kept.
        const Request whole = {.method = View(request.method_string()),
                               .path = target.substr(0, target.find('?')),
                               .content_type = View(request[http::field::content_type]),
                               .body = request.body()};
        std::string response;
        try {
            const Reply reply = loop_.handle_(whole);
            response = Response(reply.status, reply.body);
        } catch (const std::exception& fault) {
            fmt::print(stderr, "game server: {}\n", fault.what());
            response = Response(500, "");
        }
        // The socket, the stage and the lists belong to the loop, so the reply goes back there to
        // be sent.
        asio::post(loop_.context_, [self = shared_from_this(), response = std::move(response)]() mutable {
            self->Answer(std::move(response));
        });
    }

    // Refused in its HTTP, or too large, it is answered; cut short, it is closed.
    void Fail(beast::error_code error) {
        if (stage_ == Stage::kGone) return;
        if (error == http::error::body_limit || error == http::error::buffer_overflow) return Answer(Response(413, ""));
        // Beast's own HTTP errors share one category, and those mean a malformed request. Two of
        // them only say that the peer stopped sending, so they are left out. Timeouts and socket
        // errors have other categories and lead to a plain close.
        const bool refused = error.category() == http::make_error_code(http::error::bad_target).category() &&
                             error != http::error::end_of_stream && error != http::error::partial_message;
        if (refused) return Answer(Response(400, ""));
        Close();
    }

    void Answer(std::string response) {
        if (stage_ == Stage::kGone) return;
        // A refusal can come while the request is still arriving. It moves to answering_ here, or
        // Take could cut it in the middle of its reply.
        StopArriving();
        // Kept in the session because the write reads these bytes after this method has returned.
        reply_ = std::move(response);
        // During shutdown no write may be waited for, so the socket gets what it takes at once.
        if (loop_.stopping_) {
            SendAtOnce(stream_.socket(), reply_);
            return Close();
        }
        stream_.expires_after(loop_.bounds_.writing);
        asio::async_write(stream_, asio::buffer(reply_),
                          [self = shared_from_this()](beast::error_code, size_t) { self->Close(); });
    }

    void StopArriving() {
        // Answer calls this again after OnBody has; the second call does nothing.
        if (stage_ != Stage::kArriving) return;
        // The exchange empties counted_, so that Leave does not give the same count back twice.
        if (counted_) loop_.Uncount(*std::exchange(counted_, std::nullopt));
        loop_.answering_.splice(loop_.answering_.end(), loop_.arriving_, place_);
        stage_ = Stage::kAnswering;
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        Drop();
    }

    // May be called repeatedly: the first call takes the session off its list and returns its
    // count, and later ones stop at the stage.
    void Leave() {
        if (stage_ == Stage::kGone) return;
        if (counted_) loop_.Uncount(*std::exchange(counted_, std::nullopt));
        (stage_ == Stage::kArriving ? loop_.arriving_ : loop_.answering_).erase(place_);
        stage_ = Stage::kGone;
    }

    Loop& loop_;
    beast::tcp_stream stream_;
    const tcp::endpoint peer_;
    beast::flat_buffer buffer_;
    http::request_parser<http::string_body> parser_;
    std::optional<AddressKey> counted_;
    const bool proxied_;
    Stage stage_ = Stage::kArriving;
    // Points into the list that stage_ names, and must not be used once the session is gone.
    Sessions::iterator place_;
    std::string reply_;
};

Connections::Loop::Loop(int listening, const Bounds& bounds, const std::vector<std::string>& trusted_proxies,
                        Handle handle)
    : bounds_([&] {
          // bounds_ is const, so the trimmed value has to be made while it is initialized.
          Bounds most = bounds;
          most.in_all = MostConnections(bounds.in_all);
          return most;
      }()),
      handle_(std::move(handle)),
      acceptor_(context_),
      pause_(context_),
      workers_(std::in_place, static_cast<size_t>(std::max(1, bounds.workers))),
      running_(context_.get_executor()) {
    // The acceptor must be told the protocol of a socket that it did not open.
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    getsockname(listening, reinterpret_cast<sockaddr*>(&local), &size);
    beast::error_code error;
    acceptor_.assign(local.ss_family == AF_INET6 ? tcp::v6() : tcp::v4(), listening, error);
    // The acceptor has not taken the descriptor, so it is closed by hand. After this point the
    // acceptor owns it and closes it on the later throws.
    if (error) {
        ::close(listening);
        throw std::runtime_error("cannot serve: " + error.message());
    }
    for (const std::string& proxy : trusted_proxies) {
        const auto address = Parsed(proxy);
        if (!address) throw std::invalid_argument("a trusted proxy must be a numeric address, unlike " + proxy);
        trusted_.push_back(ExactKeyOf(*address));
    }
    Accept();
    // Started once nothing else can throw. Until then no thread runs the loop, so the set-up needs
    // no care about sharing.
    thread_ = std::thread([this] { context_.run(); });
}

Connections::Loop::~Loop() {
    std::promise<void> stopped;
    // Done on the loop's thread, which owns all this state. The promise can be captured by
    // reference because the destructor waits for it.
    asio::post(context_, [this, &stopped] {
        stopping_ = true;
        beast::error_code ignored;
        acceptor_.close(ignored);
        pause_.cancel();
        while (!arriving_.empty()) arriving_.front()->Drop();
        stopped.set_value();
    });
    // Until then, a request that comes whole is still handed to the workers.
    stopped.get_future().wait();
    // Those come whole are answered, as far as their sockets take the reply at once.
    workers_.reset();
    // The workers have posted their last answers by now, and run() works through these before it
    // returns. Released earlier, the loop could end before an answer was posted. The join may also
    // wait for replies already being written, up to their own deadline.
    running_.reset();
    thread_.join();
}

// Keeps one accept pending at a time; each completion starts the next.
void Connections::Loop::Accept() {
    acceptor_.async_accept(peer_, [this](beast::error_code error, tcp::socket socket) {
        if (stopping_ || error == asio::error::operation_aborted) return;
        if (!error) {
            // Before the next Accept, which would overwrite peer_.
            Take(std::move(socket), peer_);
        } else if (error == asio::error::no_descriptors || error.value() == ENFILE ||
                   error == asio::error::no_buffer_space || error == asio::error::no_memory) {
            pause_.expires_after(kOutOfDescriptorsPause);
            pause_.async_wait([this](beast::error_code waited) {
                if (!waited && !stopping_) Accept();
            });
            // The timer will accept again. Falling through would retry at once and leave two
            // accepts pending after the pause.
            return;
        }
        Accept();
    });
}

void Connections::Loop::Take(tcp::socket socket, const tcp::endpoint& peer) {
    const auto accepted = Clock::now();
    const sockaddr_storage address = StorageOf(peer);
    const bool proxied = IsTrusted(ExactKeyOf(address));
    const AddressKey key = KeyOf(address);
    // Checked before the overall bound, so that an address at its own limit cannot push out
    // somebody else's request.
    if (!proxied && !HasRoomFor(key)) return Refuse(socket);
    if (arriving_.size() + answering_.size() >= static_cast<size_t>(bounds_.in_all)) {
        // A request still arriving has done nothing yet, so it may be cut.
        if (arriving_.empty()) return Refuse(socket);
        // With in_all at 960 and 700 arriving plus 260 answering, this leaves 959, and the new
        // session makes 960 again.
        arriving_.front()->Drop();
    }
    // No one keeps the pointer: the handler registered in Start holds the session from here on.
    std::make_shared<Session>(*this, std::move(socket), peer, proxied ? std::nullopt : std::optional(key), proxied)
        ->Start(accepted);
}

Connections::Connections(const std::string& host, int port, const Bounds& bounds,
                         const std::vector<std::string>& trusted_proxies, Handle handle) {
    const int listening = ListenOn(host, port);
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    // Asks the socket for its port, so a requested port of 0 yields the one that the system chose.
    getsockname(listening, reinterpret_cast<sockaddr*>(&local), &size);
    port_ = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6*>(&local)->sin6_port
                                              : reinterpret_cast<const sockaddr_in*>(&local)->sin_port);
    loop_ = std::make_unique<Loop>(listening, bounds, trusted_proxies, std::move(handle));
}

// Defined here, where Loop is complete, as the unique_ptr needs in order to destroy it.
Connections::~Connections() = default;

Connections::AddressKey Connections::KeyOf(const sockaddr_storage& address) {
    AddressKey key = ExactKeyOf(address);
    // One host is usually given a whole /64, and can speak from any address in it.
    const bool mapped = std::all_of(key.begin(), key.begin() + 10, [](uint8_t byte) { return byte == 0; }) &&
                        key[10] == 0xff && key[11] == 0xff;
    // A mapped IPv4 address is left whole. Its distinguishing bytes lie in the half cleared here,
    // and clearing them would count all IPv4 clients as one.
    if (address.ss_family == AF_INET6 && !mapped) std::fill(key.begin() + 8, key.end(), 0);
    return key;
}

std::optional<Connections::AddressKey> Connections::KeyOf(std::string_view address) {
    const auto parsed = Parsed(address);
    return parsed ? std::optional(KeyOf(*parsed)) : std::nullopt;
}

}  // namespace server
