// The game server's program under load: valid start checks from many loopback addresses, each on a connection of
// its own as a game makes them, and how long one waits beside idle connections or bodies that trickle in.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "app/ServerSetup.h"
#include "app/Setup.h"
#include "server/Connections.h"
#include "support/GameSpeech.h"
#include "support/ServerProgram.h"
#include "support/Tricklers.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto kRun = 3s;
constexpr int kDrivingThreads = 4;

// The server, and start checks from accounts of their own.
struct Target {
    Target() {
        LoadConfiguration({});
        speech.emplace(ConfiguredServer({}));
        const std::string& url = program.url;
        port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    }

    std::string StartCheck(int account) const {
        return speech->Posted(speech->Signed({fmt::format("bench-{}", account)}, "brakko_start_checker"));
    }

    long ResidentKiB() const {
        std::ifstream status(fmt::format("/proc/{}/status", program.Id()));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
        }
        return -1;
    }

    ServerProgram program;
    std::optional<GameSpeech> speech;
    uint16_t port = 0;
};

sockaddr_in Address(const std::string& host, uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

// A connection from that address, connecting; -1 when none can be had.
int Open(const std::string& from, uint16_t port, bool blocking) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    const sockaddr_in own = Address(from, 0), server = Address("127.0.0.1", port);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
        (::connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

struct Load {
    int64_t answered = 0, failed = 0;
    std::vector<double> ms;  // of each answer

    void Add(const Load& other) {
        answered += other.answered, failed += other.failed;
        ms.insert(ms.end(), other.ms.begin(), other.ms.end());
    }
    double Percentile(double part) {
        if (ms.empty()) return 0;
        const auto at = ms.begin() + static_cast<std::ptrdiff_t>(part * static_cast<double>(ms.size() - 1));
        std::nth_element(ms.begin(), at, ms.end());
        return *at;
    }
};

// Each request on its own connection from its own address, again and again for that long: a connection is opened
// anew as soon as the one before has its answer.
Load Drive(const Target& target, const std::vector<std::string>& requests, size_t first, size_t count,
           Clock::duration run) {
    struct Slot {
        int socket = -1;
        size_t sent = 0;
        std::string received;
        Clock::time_point started;
    };
    const int polled = epoll_create1(EPOLL_CLOEXEC);
    std::vector<Slot> slots(count);
    Load load;
    const auto from = [first](size_t slot) {
        return fmt::format("127.3.{}.{}", (first + slot) / 200, (first + slot) % 200 + 1);
    };
    const auto start = [&](size_t slot) {
        Slot& it = slots[slot];
        it = {.socket = Open(from(slot), target.port, false), .started = Clock::now()};
        if (it.socket < 0) {
            ++load.failed;
            return;
        }
        epoll_event event{.events = EPOLLOUT | EPOLLIN, .data = {.u64 = slot}};
        epoll_ctl(polled, EPOLL_CTL_ADD, it.socket, &event);
    };
    for (size_t slot = 0; slot < count; ++slot) start(slot);
    const auto end = Clock::now() + run;
    std::array<epoll_event, 64> events;
    while (Clock::now() < end) {
        const int ready = epoll_wait(polled, events.data(), events.size(), 100);
        for (int i = 0; i < ready; ++i) {
            const size_t slot = events[i].data.u64;
            Slot& it = slots[slot];
            const std::string& request = requests[(first + slot) % requests.size()];
            if (it.sent < request.size() && (events[i].events & EPOLLOUT)) {
                const ssize_t sent =
                    ::send(it.socket, request.data() + it.sent, request.size() - it.sent, MSG_NOSIGNAL);
                if (sent > 0) it.sent += static_cast<size_t>(sent);
                if (it.sent == request.size()) {
                    epoll_event event{.events = EPOLLIN, .data = {.u64 = slot}};
                    epoll_ctl(polled, EPOLL_CTL_MOD, it.socket, &event);
                }
            }
            if (!(events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR))) continue;
            char buffer[8192];
            ssize_t got = 0;
            while ((got = ::recv(it.socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) it.received.append(buffer, got);
            if (got < 0 && errno == EAGAIN) continue;
            if (it.received.starts_with("HTTP/1.1 200")) {
                ++load.answered;
                load.ms.push_back(Milliseconds(Clock::now() - it.started).count());
            } else {
                ++load.failed;
            }
            ::close(it.socket);
            start(slot);
        }
    }
    for (const Slot& slot : slots) ::close(slot.socket);
    ::close(polled);
    return load;
}

Load DriveInParallel(const Target& target, const std::vector<std::string>& requests, size_t connections,
                     Clock::duration run) {
    const size_t threads = std::min<size_t>(kDrivingThreads, connections);
    std::vector<Load> loads(threads);
    {
        std::vector<std::jthread> drivers;
        for (size_t i = 0; i < threads; ++i) {
            const size_t first = connections * i / threads, last = connections * (i + 1) / threads;
            drivers.emplace_back([&, i, first, last] { loads[i] = Drive(target, requests, first, last - first, run); });
        }
    }
    Load all;
    for (const Load& load : loads) all.Add(load);
    return all;
}

void Report(benchmark::State& state, Load& load, Clock::duration run) {
    const double seconds = std::chrono::duration<double>(run).count();
    state.counters["per_second"] = static_cast<double>(load.answered) / seconds;
    state.counters["failed"] = static_cast<double>(load.failed);
    state.counters["median_ms"] = load.Percentile(0.5);
    state.counters["p99_ms"] = load.Percentile(0.99);
    state.counters["most_ms"] = load.Percentile(1);
    state.SetIterationTime(seconds);
}

std::vector<std::string> StartChecks(const Target& target, int accounts) {
    std::vector<std::string> requests;
    for (int account = 0; account < accounts; ++account) requests.push_back(target.StartCheck(account));
    return requests;
}

// Valid start checks over as many connections at a time as the argument.
void StartChecks(benchmark::State& state) {
    server::RaiseDescriptorLimit();
    const Target target;
    const auto connections = static_cast<size_t>(state.range(0));
    const std::vector<std::string> requests = StartChecks(target, 1000);
    DriveInParallel(target, requests, connections, 500ms);  // every account opened
    for (auto _ : state) {
        Load load = DriveInParallel(target, requests, connections, kRun);
        Report(state, load, kRun);
    }
}
BENCHMARK(StartChecks)->Arg(1)->Arg(64)->Arg(512)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Connections from many addresses that have sent half a head and nothing more: the server's memory with them, and
// start checks from one more address beside them.
void BesideIdleConnections(benchmark::State& state) {
    server::RaiseDescriptorLimit();
    const Target target;
    const std::vector<std::string> requests = StartChecks(target, 1);
    const long before = target.ResidentKiB();
    std::vector<int> idle;
    for (int i = 0; i < state.range(0); ++i) {
        idle.push_back(Open(fmt::format("127.4.{}.{}", i / 10, i % 10 + 1), target.port, true));
        const std::string half = "POST /action.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        ::send(idle.back(), half.data(), half.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(1s);
    for (auto _ : state) {
        Load load = DriveInParallel(target, requests, 1, kRun);
        Report(state, load, kRun);
    }
    state.counters["server_KiB_before"] = static_cast<double>(before);
    state.counters["server_KiB"] = static_cast<double>(target.ResidentKiB());
    for (const int socket : idle) ::close(socket);
}
BENCHMARK(BesideIdleConnections)->Arg(4000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// From as many addresses as the argument, 16 connections each send a whole head and then a byte of the body every
// 2 s; each one cut is opened again a second later. Start checks from another address meanwhile.
void BesideTricklingBodies(benchmark::State& state) {
    server::RaiseDescriptorLimit();
    const Target target;
    const std::vector<std::string> requests = StartChecks(target, 1);
    const Tricklers crowd(target.port, target.speech->options().action_path, static_cast<int>(state.range(0)), 16);
    // Into the time when the server cuts the crowd's first connections, at 10 s, and they come again.
    std::this_thread::sleep_for(9s);
    for (auto _ : state) {
        Load load = DriveInParallel(target, requests, 1, kRun);
        Report(state, load, kRun);
    }
    state.counters["crowd_opened"] = crowd.opened.load();
}
BENCHMARK(BesideTricklingBodies)->Arg(8)->Arg(32)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
