/*
 * Puts one running game together and takes it apart again. The constructor settles the options
 * first, and the members after them are built from the settled copy, in the order the header
 * declares. Then Boot builds the scene, and Frame and Draw are called in turn. The configuration
 * is shared by all the parts, so a value has to be set before the part that reads it is built.
 */
#include "app/Wiring.h"

#include <cstdio>
#include <fstream>

#include "app/ServerSetup.h"
#include "app/Setup.h"
#include "app/StoreNotice.h"
#include "desktop/FullScreenChoice.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "scene/BuildScene.h"

namespace {

constexpr char kStoreFile[] = "preferences.db";

void SettleServerAddress() {
    const std::string url = Config::Text("server.url");
    if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://")) {
        throw ConfigError("--server (server.url) must begin with http:// or https://, unlike " + url);
    }
    // The paths that are appended bring their own slash.
    Config::Set("server.url", url.substr(0, url.find_last_not_of('/') + 1));

    const std::string authority = Config::Text("server.ca");
    if (authority.empty()) return;
    if (!std::ifstream(authority)) throw ConfigError("--server-ca (server.ca) cannot be read: " + authority);
    Config::Set("server.ca", std::filesystem::absolute(authority).string());
}

// Comes before every device and service, since they read the configuration and the device's facts.
Options Configure(Options options) {
    // The file is loaded before the options are set over it, so that the command line wins.
    LoadConfiguration(options.config);
    if (!options.server.empty()) Config::Set("server.url", options.server);
    if (!options.server_ca.empty()) Config::Set("server.ca", options.server_ca.string());
    if (!options.rooms.empty()) Config::Set("rooms.address", options.rooms);
    SettleServerAddress();
    options.data = std::filesystem::absolute(options.data.empty() ? DefaultDataFolder() : options.data);
    // Needs the final data folder. The constructor dereferences full_screen, so it must hold a
    // value from here on.
    if (!options.full_screen) options.full_screen = full_screen_choice::Read(options.data);
    // This replaces the whole record; FollowScreenSize adds the screen's size once there is a
    // display.
    Application::Device() = {.edition = options.edition,
                             .locale = options.locale,
                             .operating_system = OperatingSystemName(),
                             .data_folder = options.data};
    return options;
}

// The server's records are part of the saved game too, for the player.
std::vector<std::string> SetAsideFiles(const SqliteStore& store, const server::HttpServer* own_server) {
    std::vector<std::string> kept;
    const auto keep = [&kept](const std::optional<std::filesystem::path>& aside) {
        if (aside) kept.push_back(aside->filename().string());
    };
    keep(store.SetAsideAs());
    if (own_server) keep(own_server->game_server().database().SetAsideAs());
    return kept;
}

}  // namespace

Wiring::Wiring(const Options& given)
    : options(Configure(given)),
      folder_lock(options.data),
      display(options.window ? Display::Kind::kWindow : Display::Kind::kMemory, options.width, options.height,
              *options.full_screen),
      store(options.data / kStoreFile),
      own_server(StartOwnServer(options)),
      game_service(options.account_id, options.nickname) {
    // Each transfer takes this path when it is created, so it is set before any request can start.
    http.trusted_certificates = Config::Text("server.ca");
    Prefs::Load();
    FollowScreenSize();
}

// The members still live while this body runs, so the store is there to take the last save.
// Whether saving fails is asked after Commit, to count that attempt too.
Wiring::~Wiring() {
    Engine::Shutdown();
    Prefs::Save();
    Prefs::Commit();
    if (Prefs::IsFailing()) std::fprintf(stderr, "brakko: could not save to %s\n", options.data.c_str());
}

void Wiring::Boot() {
    BuildScene();
    StoreNotice::Build(SetAsideFiles(store, own_server.get()), own_server.get());
}

// Size and network come first, so that the engine's frame already sees a resized window and the
// replies that have ended.
void Wiring::Frame(float seconds) {
    FollowScreenSize();
    http.Poll();
    rooms.Poll();
    Engine::Frame(seconds);
}

void Wiring::Draw() {
    display.GetCanvas().BeginFrame();
    Engine::Draw();
}

void Wiring::FollowScreenSize() {
    const Vec2 size = display.GetCanvas().OutputSize();
    Application::Device().screen_width = RoundToInt(size.x);
    Application::Device().screen_height = RoundToInt(size.y);
}
