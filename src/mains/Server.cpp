/*
 * Runs the HTTP server and the rooms relay in one process until SIGINT or SIGTERM arrives. The
 * command line fills Arguments, and Serve lays those values over the loaded configuration. It then
 * builds the HTTP server and after it the relay, which is given LiveMatchesOn(http). Both live on
 * Serve's stack, so returning from the wait tears them down, the relay first.
 */
#include <csignal>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/ServerSetup.h"
#include "app/Setup.h"
#include "platform/Config.h"
#include "server/Connections.h"

namespace {

struct Arguments {
    std::filesystem::path data;
    std::filesystem::path config;
    std::string host = server::HttpServer::kLoopback;
    uint16_t port = 8620;
    // Stays empty unless the option is given, so that an explicit 0 is kept apart from falling
    // back to the configured port.
    std::optional<uint16_t> rooms_port;
    std::vector<std::string> trusted_proxies;
};

// Comes before the server's threads start, which inherit the mask.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// ENet speaks IPv4 alone: for an IPv6 host, the relay takes IPv4's loopback or every IPv4 address, and says so.
std::string RelayHost(const std::string& host) {
    if (host.find(':') == std::string::npos) return host;
    return host == "::1" ? server::HttpServer::kLoopback : "0.0.0.0";
}

void Serve(const Arguments& arguments) {
    server::RaiseDescriptorLimit();
    LoadConfiguration(arguments.config);
    // Follows the loading of the file, so that the command line has the last word.
    if (!arguments.trusted_proxies.empty()) Config::Set("server.trusted_proxies", arguments.trusted_proxies);
    const sigset_t stop_signals = BlockStopSignals();
    const std::filesystem::path data = arguments.data.empty() ? DefaultDataFolder() / "server" : arguments.data;
    server::HttpServer http(ConfiguredServer(data), arguments.host, arguments.port);
    const server::Relay relay({RelayHost(arguments.host), arguments.rooms_port.value_or(ConfiguredRoomsPort())},
                              server::Relay::kMostPlayers, LiveMatchesOn(http));
    std::printf("listening on %s and for rooms on %s\n", http.url().c_str(), relay.address().ToString().c_str());
    // Output to a pipe or a file is buffered, so without the flush a program waiting for this line
    // would not see it while the server runs.
    std::fflush(stdout);

    // A stop signal that came after the mask was set is still pending, and sigwait then returns at
    // once.
    int received = 0;
    sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App command_line("The game server and the relay, for games started with --server and --rooms.",
                          "brakko-server");
    command_line.add_option("--data", arguments.data, "The folder for the server's database")->type_name("DIR");
    command_line.add_option("--config", arguments.config, "Values that replace those of the default configuration")
        ->type_name("FILE");
    command_line.add_option("--host", arguments.host, "The address to listen on")->capture_default_str();
    command_line.add_option("--port", arguments.port, "The HTTP port; 0 takes any free one")->capture_default_str();
    command_line.add_option("--rooms-port", arguments.rooms_port,
                            "The relay's UDP port, in place of the configured one");
    command_line
        .add_option("--trusted-proxy", arguments.trusted_proxies,
                    "A proxy whose X-Forwarded-For names the player, in place of the configured ones; "
                    "may be given more than once")
        ->type_name("ADDRESS");
    return RunProgram(command_line, argc, argv, [&arguments] { Serve(arguments); });
}
