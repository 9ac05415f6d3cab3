#pragma once

#include "app/Wiring.h"
#include "game/ui/Shorthand.h"
#include "support/Game.h"

inline GameSetup FreeEdition(PrefValues profile = {}) {
    return {.driver = {.edition = Edition::kFree}, .profile = std::move(profile)};
}

// One field of every event of a kind since the last look at any events.
inline std::vector<std::string> EventFields(Game& game, std::string_view kind, std::string_view field) {
    std::vector<std::string> values;
    for (const Json& event : game.Events()) {
        if (event["kind"].AsText() == kind && event.Has(field)) values.push_back(event[field].AsText());
    }
    return values;
}

// Sits through the video that is coming up, closes it and waits for the grant.
inline void WatchVideo(Game& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Reward earned!"); }));
    game.Tap("ad.close");
    game.Wait(0.4);
}

struct Purse {
    int coins = 0, diamonds = 0, champs_coins = 0;

    static Purse Now() { return {Profile().COIN(), Profile().DIAMOND(), Profile().CHAMPS_COIN()}; }
    Purse operator-(const Purse& before) const {
        return {coins - before.coins, diamonds - before.diamonds, champs_coins - before.champs_coins};
    }
    bool operator==(const Purse&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
        return out << purse.coins << " coins, " << purse.diamonds << " diamonds, " << purse.champs_coins
                   << " champs coins";
    }
};
