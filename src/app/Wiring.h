#pragma once

#include <optional>

#include "app/Options.h"
#include "app/ServerSetup.h"
#include "desktop/CurlTransport.h"
#include "desktop/Display.h"
#include "desktop/FolderLock.h"
#include "desktop/RelayClient.h"
#include "desktop/SqliteStore.h"
#include "server/HttpServer.h"
#include "standins/HouseAds.h"
#include "standins/LocalAnalytics.h"
#include "standins/LocalGameService.h"
#include "standins/LocalReminders.h"
#include "standins/LocalShareSheet.h"
#include "standins/LocalStore.h"

// One game with its display, store, network and outside services, the same for players and for the driver.
// A process can run only one, since the game keeps class-wide state.
class Wiring {
public:
    // Loads the configuration and the preferences. Throws, naming what is wrong.
    explicit Wiring(const Options& options);
    ~Wiring();

    // Builds the scene, which wakes.
    void Boot();
    void Frame(float seconds);
    // Paints the display without presenting it.
    void Draw();

    // Each stands on those above it.
    const Options options;
    FolderLock folder_lock;
    Display display;
    Installed<SqliteStore> store;
    std::unique_ptr<server::HttpServer> own_server;
    Installed<CurlTransport> http;
    RelayFinder relay_finder{own_server.get()};
    Installed<RelayClient> rooms{[this] { return relay_finder.Find(); }, [this] { return relay_finder.RunsRelay(); }};
    Installed<LocalGameService> game_service;
    Installed<LocalAnalytics> analytics{options.data / "analytics.log"};
    Installed<HouseAds> ads;
    Installed<LocalStore> app_store;
    Installed<LocalReminders> reminders;
    Installed<LocalShareSheet> share_sheet;

private:
    void FollowScreenSize();
};
