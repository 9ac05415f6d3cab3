/*
 * Looks up a service and state pair in a fixed table and runs the function stored with it. Most
 * entries set fields of the given game, but the network ones change the device that Application
 * hands out and ignore the game.
 */
#include "drive/ServiceSwitches.h"

#include "app/Wiring.h"

namespace {

struct Switch {
    std::string_view name, state;
    void (*apply)(Wiring& game);
};

using SignIn = LocalGameService::Answer;

// The lambdas must stay without captures, or they no longer convert to the plain function pointer.
constexpr Switch kSwitches[] = {
    {"network", "on", [](Wiring&) { Application::Device().network_reachable = true; }},
    {"network", "off", [](Wiring&) { Application::Device().network_reachable = false; }},
    {"sign-in", "ok", [](Wiring& game) { game.game_service.answer = SignIn::kAccept; }},
    {"sign-in", "refuse", [](Wiring& game) { game.game_service.answer = SignIn::kRefuse; }},
    {"sign-in", "silent", [](Wiring& game) { game.game_service.answer = SignIn::kNever; }},
    {"ads", "fill", [](Wiring& game) { game.ads.fills = true; }},
    {"ads", "none", [](Wiring& game) { game.ads.fills = false; }},
    {"store", "ok", [](Wiring& game) { game.app_store.failure.reset(); }},
    {"store", "fail", [](Wiring& game) { game.app_store.failure = PurchaseFailure::kPaymentDeclined; }},
};

}  // namespace

bool SwitchService(Wiring& game, std::string_view name, std::string_view state) {
    for (const Switch& candidate : kSwitches) {
        if (candidate.name != name || candidate.state != state) continue;
        candidate.apply(game);
        return true;
    }
    // An unknown pair, such as "ads" with "off", has changed nothing.
    return false;
}
