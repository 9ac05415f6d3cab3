#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <future>
#include <thread>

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
    std::string StartCheck(const char* from) {
        const std::string envelope = Seal(Signed({"ann"}, kStartCheck).ToJson());
        const std::unique_ptr<char, void (*)(void*)> escaped(
            curl_easy_escape(nullptr, envelope.c_str(), static_cast<int>(envelope.size())), curl_free);
        const std::string body = std::string("d=") + escaped.get();
        Client client = Connect(from);
        client.Send(
            fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\n\r\n{}",
                        options_.action_path, body.size(), body));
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

TEST_F(Connected, AFullServerDropsTheOldestUnreadHeadButNeverARequestBeingHandled) {
    Connections::Bounds bounds = HttpServer::kBounds;
    bounds.reading = 10min;
    bounds.per_address = 2;
    bounds.in_all = 6;
    // Its head whole, as the 100 Continue shows, and its body never sent.
    const std::string handled =
        fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nContent-Length: 200\r\n\r\n",
                    options_.action_path);
    std::vector<Client> clients;
    const auto connect = [&](const std::string& sent) {
        clients.push_back(Connect(fmt::format("127.0.0.{}", 10 + clients.size() / 2).c_str()));
        clients.back().Send(sent);
        if (sent == handled) {
            ASSERT_THAT(clients.back().Next(30s), testing::StartsWith("HTTP/1.1 100"));
        }
    };

    RestartWith(bounds);
    connect(handled);
    while (clients.size() < 6) connect(kHalfSentHead);
    EXPECT_EQ(StartCheck("127.0.0.100"), "true");
    for (size_t i = 0; i < clients.size(); ++i) EXPECT_EQ(clients[i].HasNews(), i == 1) << "connection " << i;

    RestartWith(bounds);
    clients.clear();
    while (clients.size() < 6) connect(handled);
    EXPECT_THAT(StartCheck("127.0.0.100"), AnyOf("", kRefused));
    for (const Client& client : clients) EXPECT_FALSE(client.HasNews());
    clients.back().Send("d=" + std::string(198, 'x'));
    EXPECT_THAT(clients.back().Reply(30s), testing::StartsWith("HTTP/1.1 200")) << "and its place is free";
    EXPECT_EQ(StartCheck("127.0.0.100"), "true");
}

TEST_F(Connected, StoppingCutsShortTheConnectionsBeingRead) {
    Connections::Bounds bounds = HttpServer::kBounds;
    bounds.reading = 60s;
    RestartWith(bounds);
    std::vector<Client> slow;
    for (int i = 0; i < 4; ++i) slow.push_back(Connect("127.0.0.1")), slow.back().Send(kHalfSentHead);
    std::this_thread::sleep_for(100ms);

    auto stopped = std::async(std::launch::async, [this] { server_.reset(); });
    ASSERT_EQ(stopped.wait_for(20s), std::future_status::ready);
    for (const Client& client : slow) EXPECT_TRUE(client.HasNews());
}

}  // namespace
}  // namespace server
