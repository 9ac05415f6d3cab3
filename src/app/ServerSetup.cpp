/*
 * Turns the configuration into what the game server and the relay need, and starts the game's own
 * ones where no address is given. StartOwnServer writes its URL back into the configuration, so it
 * must run before anything reads server.url to connect. RelayFinder puts off starting a relay
 * until an address is first asked for.
 */
#include "app/ServerSetup.h"

#include <cmath>

#include "platform/Config.h"
#include "platform/DateTime.h"
#include "platform/Format.h"

namespace {

// Seconds since 1970, or 0 when no end is set: 1970-01-01 00:01:00 gives 60.
int64_t MaintenanceEnd() {
    const std::string& text = Config::Text("server.maintenance_until");
    if (text.empty()) return 0;
    const auto end = DateTime::Parse(text);
    if (!end) throw ConfigError("server.maintenance_until must read like 2030-01-01 12:00:00, unlike " + text);
    return static_cast<int64_t>(end->SecondsSince(DateTime::UnixEpoch()));
}

// A whole number must not come out as "1e+05", which a game would read as 0.
std::string SettingText(const Config::Value& value) {
    // Text passes unchanged, 100000 becomes "100000" without decimals, and 0.5 goes through
    // Shortest.
    const auto* number = std::get_if<double>(&value);
    if (!number) return std::get<std::string>(value);
    return *number == std::trunc(*number) ? Fixed(*number, 0) : Shortest(*number);
}

std::map<std::string, std::string> SettingsBlock() {
    std::map<std::string, std::string> block;
    for (const std::string& key : Config::Keys("server_settings"))
        block[key] = SettingText(Config::Any("server_settings." + key));
    return block;
}

}  // namespace

server::ServerOptions ConfiguredServer(const std::filesystem::path& data_folder) {
    return {.data_folder = data_folder,
            .envelope = {Config::Text("server.key"), Config::Text("server.iv")},
            .salt = Config::Text("server.salt"),
            .action_path = Config::Text("server.action_path"),
            .least_version = Config::Text("server.least_version"),
            .maintenance_until = MaintenanceEnd(),
            .settings = SettingsBlock(),
            .trusted_proxies = Config::List("server.trusted_proxies"),
            .losers_confirm_wait = Config::Int("server.losers_confirm_wait")};
}

std::unique_ptr<server::HttpServer> StartOwnServer(const Options& options) {
    if (!Config::Text("server.url").empty()) return nullptr;
    server::ServerOptions server_options = ConfiguredServer(options.data);
    server_options.wait_in_memory = true;
    if (options.server_clock) server_options.clock = options.server_clock;
    auto own = std::make_unique<server::HttpServer>(std::move(server_options));
    // The URL is now set, so a second call would return null rather than start another server.
    Config::Set("server.url", own->url());
    return own;
}

uint16_t ConfiguredRoomsPort() {
    const int port = Config::Int("rooms.port");
    // Checked before the cast, which would turn 65536 into 0.
    if (port < 0 || port > UINT16_MAX) throw ConfigError("rooms.port must be a port number");
    return static_cast<uint16_t>(port);
}

server::Lobby::LiveMatchOpener LiveMatchesOn(server::HttpServer& beside) {
    // The server is held by reference and must outlive every copy of this opener.
    return [&beside](const std::string& account_hash, const std::string& opponent_hash) {
        beside.game_server().OpenLiveMatch(account_hash, opponent_hash);
    };
}

RelayFinder::RelayFinder(server::HttpServer* own_server)
    : local_{server::HttpServer::kLoopback, ConfiguredRoomsPort()},
      open_live_match_(own_server ? LiveMatchesOn(*own_server) : nullptr) {
    const std::string& address = Config::Text("rooms.address");
    if (address.empty()) return;
    given_ = wire::RoomAddress::Parse(address);
    if (!given_) throw ConfigError("--rooms (rooms.address) must read HOST:PORT, unlike " + address);
}

// A given address always wins. Otherwise the first call starts a relay and later calls answer the
// same one's address. If the port is taken, the local address is answered for whoever holds it,
// and own_ stays empty, so the next call tries again.
wire::RoomAddress RelayFinder::Find() {
    if (given_) return *given_;
    try {
        return own_ ? own_->address() : own_.emplace(local_, server::Relay::kMostPlayers, open_live_match_).address();
    } catch (const server::PortUnavailable&) {
        return local_;
    }
}
