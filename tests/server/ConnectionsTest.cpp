#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "server/Connections.h"
#include "server/ServerFixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::AnyOf;

constexpr char kHalfSentHead[] = "POST /action.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
constexpr char kRefused[] = "HTTP/1.1 503 Service Unavailable";

// A bare TCP connection from a loopback address of our choice, to send what no game would.
class Client {
public:
    Client(const char* from, int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << from;
        inet_pton(AF_INET, HttpServer::kLoopback, &address.sin_addr);
        address.sin_port = htons(static_cast<uint16_t>(port));
        EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << from;
    }
    Client(Client&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    ~Client() {
        if (socket_ >= 0) ::close(socket_);
    }

    // All of it, unless the server answers or closes first.
    void Send(std::string_view bytes) {
        for (pollfd polled = {socket_, POLLIN | POLLOUT, 0}; !bytes.empty() && ::poll(&polled, 1, 30'000) > 0;) {
            if (polled.revents & (POLLIN | POLLERR | POLLHUP)) return;
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN) return;
            bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(sent, 0)));
        }
    }

    // The server has answered, or closed.
    bool HasNews(std::chrono::milliseconds limit = 0ms) const {
        pollfd polled = {socket_, POLLIN, 0};
        return ::poll(&polled, 1, static_cast<int>(limit.count())) > 0;
    }

    // What has come within the limit, or "".
    std::string Next(std::chrono::milliseconds limit) {
        char buffer[4096];
        const ssize_t got = HasNews(limit) ? ::recv(socket_, buffer, sizeof buffer, 0) : 0;
        return std::string(buffer, static_cast<size_t>(std::max<ssize_t>(got, 0)));
    }

    // All that the server sends before it closes; "" when it resets the connection.
    std::string Reply(std::chrono::milliseconds limit) {
        std::string reply;
        char buffer[4096];
        for (const auto deadline = Clock::now() + limit; HasNews(limit) && Clock::now() < deadline;) {
            const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
            if (got < 0) return "";
            if (got == 0) return reply;
            reply.append(buffer, static_cast<size_t>(got));
        }
        ADD_FAILURE() << "no end of the reply within " << limit.count() << " ms";
        return reply;
    }

private:
    int socket_;
};

// A server with bounds of our choice, spoken to over bare sockets.
class Connected : public Server {
protected:
    void RestartWith(const Connections::Bounds& bounds) {
        server_.reset();
        server_.emplace(options_, HttpServer::kLoopback, HttpServer::kAnyFreePort, bounds);
        port_ = std::stoi(server_->url().substr(server_->url().rfind(':') + 1));
    }

    Client Connect(const char* from) const { return Client(from, port_); }

    // "true", or else the status line of the reply: empty when the connection was reset.
    std::string StartCheck(const char* from, const std::string& headers = "") {
        const std::string envelope = Seal(Signed({"ann"}, kStartCheck).ToJson());
        const std::unique_ptr<char, void (*)(void*)> escaped(
            curl_easy_escape(nullptr, envelope.c_str(), static_cast<int>(envelope.size())), curl_free);
        const std::string body = std::string("d=") + escaped.get();
        Client client = Connect(from);
        client.Send(
            fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\n{}\r\n{}",
                        options_.action_path, body.size(), headers, body));
        const std::string reply = client.Reply(30s);
        const size_t head_end = reply.find("\r\n\r\n");
        if (!reply.starts_with("HTTP/1.1 200") || head_end == reply.npos) return reply.substr(0, reply.find('\r'));
        return Open(reply.substr(head_end + 4)).back().value("RESULT", "");
    }

    int port_ = 0;
};

// How many of the clients the server has answered or closed, once that many have been or the time is up.
size_t CountClosed(const std::vector<Client>& clients, size_t expected, Clock::duration within = 5s) {
    size_t closed = 0;
    for (const auto deadline = Clock::now() + within; closed < expected && Clock::now() < deadline;) {
        std::this_thread::sleep_for(10ms);
        closed = std::ranges::count_if(clients, [](const Client& client) { return client.HasNews(); });
    }
    return closed;
}

TEST_F(Connected, SlowIdleAndTrickledRequestsAreCutAtTheReadingTime) {
    Connections::Bounds bounds = HttpServer::kBounds;
    bounds.reading = 1s;
    RestartWith(bounds);
    const std::string trickled_body_head =
        fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 200\r\n\r\nd=", options_.action_path);
    struct Case {
        const char* name;
        std::string first, then_every_300ms;
    };
    const Case cases[] = {
        {"idle", "", ""},
        {"a header at a time", kHalfSentHead, "X-Slow: 1\r\n"},
        {"a trickled body", trickled_body_head, "A"},
    };

    std::vector<Client> clients;
    for (const Case& sent : cases) clients.push_back(Connect("127.0.0.1")), clients.back().Send(sent.first);
    const auto start = Clock::now();
    std::vector<std::optional<Clock::duration>> cut(clients.size());
    for (int tick = 0;
         Clock::now() - start < 10s && !std::ranges::all_of(cut, [](const auto& at) { return at.has_value(); });
         ++tick) {
        std::this_thread::sleep_for(50ms);
        for (size_t i = 0; i < clients.size(); ++i) {
            if (!cut[i] && clients[i].HasNews()) cut[i] = Clock::now() - start;
            if (!cut[i] && tick % 6 == 5) clients[i].Send(cases[i].then_every_300ms);
        }
    }
    for (size_t i = 0; i < clients.size(); ++i) {
        ASSERT_TRUE(cut[i]) << cases[i].name << " still holds its worker";
        EXPECT_GE(*cut[i], bounds.reading / 2) << cases[i].name << " was cut early";
    }
    EXPECT_EQ(StartCheck("127.0.0.1"), "true");
}

TEST_F(Connected, HeadsAndBodiesThatNeverEndAreCutAtTheByteBound) {
    Connections::Bounds bounds = HttpServer::kBounds;
    bounds.reading = 10min;
    RestartWith(bounds);
    const std::string line(1000, 'x');
    const std::pair<std::string, std::string> kEndless[] = {
        {kHalfSentHead, "X-Pad: " + line + "\r\n"},
        {"POST /elsewhere HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 99999999999\r\n\r\n", line},
        {fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n", options_.action_path),
         "3e8\r\n" + line + "\r\n"},
    };
    for (const auto& [head, more] : kEndless) {
        Client client = Connect("127.0.0.1");
        client.Send(head);
        const auto deadline = Clock::now() + 30s;
        while (!client.HasNews() && Clock::now() < deadline) client.Send(more);
        EXPECT_TRUE(client.HasNews()) << head << "still being read";
    }
}

TEST_F(Connected, SixtyFourSlowConnectionsFromOneAddressLeaveAnotherAnsweredAtOnce) {
    Connections::Bounds bounds = HttpServer::kBounds;
    bounds.reading = 5s;
    bounds.in_all = 128;
    RestartWith(bounds);
    const auto per_address = static_cast<size_t>(bounds.per_address);
    std::vector<Client> slow;
    for (int i = 0; i < 64; ++i) slow.push_back(Connect("127.0.0.1")), slow.back().Send(kHalfSentHead);

    const size_t turned_away = slow.size() - per_address;

    EXPECT_EQ(StartCheck("127.0.0.2"), "true");
    EXPECT_EQ(CountClosed(slow, turned_away), turned_away)
        << "all but the first few are turned away, and those were still held while the other was answered";
    EXPECT_THAT(StartCheck("127.0.0.1"), AnyOf("", kRefused));

    // Fill every place, from further addresses.
    for (int address = 3; slow.size() < turned_away + static_cast<size_t>(bounds.in_all); ++address) {
        const std::string from = fmt::format("127.0.0.{}", address);
        for (size_t i = 0; i < per_address; ++i) slow.push_back(Connect(from.c_str())), slow.back().Send(kHalfSentHead);
    }
    EXPECT_EQ(StartCheck("127.0.0.200"), "true") << "in the place of the oldest";

    EXPECT_EQ(CountClosed(slow, slow.size(), bounds.reading + 5s), slow.size()) << "at the reading time";
    EXPECT_EQ(StartCheck("127.0.0.1"), "true");
    EXPECT_EQ(StartCheck("127.0.0.200"), "true");
}

// Connections whose every request is held in its handler until let go.
class Holding {
public:
    explicit Holding(const Connections::Bounds& bounds)
        : connections_(HttpServer::kLoopback, HttpServer::kAnyFreePort, bounds, {},
                       [this](const Connections::Request& request) {
                           std::unique_lock lock(lock_);
                           ++handled_;
                           changed_.notify_all();
                           changed_.wait(lock, [this] { return let_go_; });
                           return Connections::Reply{200, std::string(request.body)};
                       }) {}
    ~Holding() { LetGo(); }

    int port() const { return connections_.port(); }

    // Whether that many have reached the handler in time.
    bool AwaitHandled(int count) {
        std::unique_lock lock(lock_);
        return changed_.wait_for(lock, 30s, [&] { return handled_ >= count; });
    }
    int Handled() {
        const std::scoped_lock lock(lock_);
        return handled_;
    }
    void LetGo() {
        const std::scoped_lock lock(lock_);
        let_go_ = true;
        changed_.notify_all();
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    int handled_ = 0;
    bool let_go_ = false;
    Connections connections_;  // last: its handler uses the rest
};

TEST(Connections, AFullServerDropsTheOldestRequestStillArrivingAndHandsOnOnlyWholeOnes) {
    Connections::Bounds bounds = HttpServer::kBounds;
    bounds.reading = 10min;
    bounds.per_address = 2;
    bounds.in_all = 6;
    bounds.workers = 6;
    Holding server(bounds);
    auto connect = [&server, next = 0](std::string_view sent) mutable {
        Client client(fmt::format("127.0.0.{}", 10 + next++ / 2).c_str(), server.port());
        client.Send(sent);
        return client;
    };
    const auto whole = [](int n) { return fmt::format("POST /{} HTTP/1.1\r\nContent-Length: 1\r\n\r\n{}", n, n); };

    // Its head whole, as the 100 Continue shows, and its body never sent; then heads still coming.
    std::vector<Client> arriving;
    arriving.push_back(
        connect("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nContent-Length: 200\r\n\r\n"));
    ASSERT_THAT(arriving.back().Next(30s), testing::StartsWith("HTTP/1.1 100"));
    while (arriving.size() < 6) arriving.push_back(connect(kHalfSentHead));

    // Each whole request takes the place of the oldest still arriving, the body first.
    std::vector<Client> held;
    for (int n = 0; n < 6; ++n) {
        held.push_back(connect(whole(n)));
        ASSERT_TRUE(server.AwaitHandled(n + 1));
        for (size_t i = 0; i < arriving.size(); ++i) {
            EXPECT_EQ(arriving[i].HasNews(i <= static_cast<size_t>(n) ? 30s : 0ms), i <= static_cast<size_t>(n))
                << "after " << n + 1 << " whole, connection " << i;
        }
    }
    for (Client& client : arriving) EXPECT_EQ(client.Next(0ms), "") << "closed without a reply";
    EXPECT_EQ(server.Handled(), 6) << "and nothing but the whole requests";

    // Only once every place holds a whole request is a newcomer turned away.
    Client late = connect(whole(6));
    EXPECT_THAT(late.Reply(30s), testing::StartsWith(kRefused));
    server.LetGo();
    for (int n = 0; n < 6; ++n) EXPECT_THAT(held[n].Reply(30s), testing::EndsWith("\r\n\r\n" + std::to_string(n)));
}

// As a crowd would: heads sent whole, bodies a byte at a time, and one more connection than each address may have.
TEST_F(Connected, TricklingBodiesFromManyAddressesLeaveAnotherAddressAnswered) {
    RaiseDescriptorLimit();
    Connections::Bounds bounds = HttpServer::kBounds;
    bounds.reading = 10min;  // that none is cut at its time while the test runs
    RestartWith(bounds);
    const auto per_address = static_cast<size_t>(bounds.per_address);
    const std::string head =
        fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 3000\r\n\r\nd=", options_.action_path);
    for (const int addresses : {8, 32}) {
        const auto address = [addresses](int n) { return fmt::format("127.{}.{}.1", addresses, n); };
        std::vector<Client> trickling, over;
        for (int n = 0; n < addresses; ++n) {
            for (size_t i = 0; i < per_address; ++i) trickling.push_back(Connect(address(n).c_str()));
            over.push_back(Connect(address(n).c_str()));
        }
        for (Client& client : trickling) client.Send(head);
        for (Client& client : over) client.Send(head);
        for (Client& client : trickling) client.Send("A");

        EXPECT_EQ(StartCheck("127.0.0.200"), "true") << addresses << " addresses";
        EXPECT_EQ(CountClosed(over, over.size(), 30s), over.size()) << "past their addresses' bound";
        // Opened again once cut, as the crowd does.
        over.clear();
        for (int n = 0; n < addresses; ++n) over.push_back(Connect(address(n).c_str())), over.back().Send(head);
        EXPECT_EQ(StartCheck("127.0.0.200"), "true") << addresses << " addresses";
        EXPECT_EQ(std::ranges::count_if(trickling, [](const Client& client) { return client.HasNews(); }), 0)
            << "those within the bound are still read";
    }
}

TEST_F(Connected, BoundsHoldForThePlayerThatATrustedProxyNamesAndForNobodyThatAClientNames) {
    options_.trusted_proxies = {"127.0.0.50"};
    Connections::Bounds bounds = HttpServer::kBounds;
    bounds.reading = 10min;
    bounds.per_address = 2;
    RestartWith(bounds);
    const auto forwarded = [](std::string_view from) { return fmt::format("X-Forwarded-For: {}\r\n", from); };
    const auto arriving = [&](const char* from, std::string_view player) {
        Client client = Connect(from);
        client.Send(fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: 100\r\n\r\n",
                                options_.action_path, forwarded(player)));
        return client;
    };

    // The proxy carries many players, whose heads name them.
    std::vector<Client> held;
    for (int i = 0; i < 6; ++i) held.push_back(Connect("127.0.0.50")), held.back().Send(kHalfSentHead);
    held.push_back(arriving("127.0.0.50", "203.0.113.7"));
    held.push_back(arriving("127.0.0.50", "198.51.100.1, 203.0.113.7"));
    held.push_back(arriving("127.0.0.50", "2001:db8::1"));
    held.push_back(arriving("127.0.0.50", "2001:db8::2"));
    const struct {
        const char* from;
        std::string headers;
        bool answered;
    } kCases[] = {
        {"127.0.0.50", forwarded("203.0.113.7"), false},
        {"127.0.0.50", forwarded("203.0.113.7, 198.51.100.1"), true},
        {"127.0.0.50", forwarded("203.0.113.7") + forwarded("198.51.100.2"), true},
        {"127.0.0.50", forwarded("2001:db8::3"), false},
        {"127.0.0.50", forwarded("2001:db8:0:1::3"), true},
        // Elsewhere the header counts for nothing.
        {"127.0.0.60", forwarded("198.51.100.3"), true},
        {"127.0.0.60", forwarded("198.51.100.4"), true},
        {"127.0.0.61", forwarded("127.0.0.60"), true},
    };
    for (const auto& sent : kCases) {
        EXPECT_EQ(StartCheck(sent.from, sent.headers) == "true", sent.answered)
            << sent.from << " with " << sent.headers;
    }
    held.push_back(arriving("127.0.0.60", "192.0.2.1"));
    held.push_back(arriving("127.0.0.60", "192.0.2.2"));
    EXPECT_THAT(StartCheck("127.0.0.60", forwarded("192.0.2.3")), AnyOf("", kRefused)) << "bound by its own address";
    EXPECT_EQ(StartCheck("127.0.0.61"), "true");
    for (const Client& client : held) EXPECT_FALSE(client.HasNews()) << "still arriving";
}

TEST_F(Connected, StoppingCutsShortTheConnectionsBeingReadAndAnswersOrClosesThoseThatComeWholeMeanwhile) {
    Connections::Bounds bounds = HttpServer::kBounds;
    bounds.reading = 60s;
    bounds.per_address = 64;
    const std::string body = "d=x";
    const std::string head = fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n",
                                         options_.action_path, body.size());
    // Requests come whole while the server stops, which must still hand none to workers that are gone.
    for (int round = 0; round < 4; ++round) {
        RestartWith(bounds);
        std::vector<Client> slow, finishing;
        for (int i = 0; i < 4; ++i) slow.push_back(Connect("127.0.0.1")), slow.back().Send(kHalfSentHead);
        for (int i = 0; i < 48; ++i) {
            finishing.push_back(Connect("127.0.0.2"));
            finishing.back().Send(head + body.substr(0, body.size() - 1));
        }
        std::this_thread::sleep_for(100ms);

        for (Client& client : finishing) client.Send(body.substr(body.size() - 1));
        auto stopped = std::async(std::launch::async, [this] { server_.reset(); });
        ASSERT_EQ(stopped.wait_for(20s), std::future_status::ready);
        for (const Client& client : slow) EXPECT_TRUE(client.HasNews());
        for (const Client& client : finishing) EXPECT_TRUE(client.HasNews());
    }
}

}  // namespace
}  // namespace server
