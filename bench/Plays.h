#pragma once

#include "support/Game.h"
#include "support/TrackBot.h"

constexpr int kFireAura = 2001;

// A veteran with every mode open and every place fully decorated.
Game Champion(const DriverOptions& options = {});

struct PlayChoice {
    int mode = 1;
    int aura = kFireAura;
    int place = 0;
};

// From the main menu. The bot plays as fast as a very good player can: about eight presses a second.
TrackBot StartBusyPlay(Game& game, PlayChoice choice);
// Seconds of the game's clock; throws if the play ends before.
void PlayFor(Game& game, TrackBot& bot, double seconds);
void BackToMenu(Game& game);
