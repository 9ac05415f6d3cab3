#pragma once

#include "support/Game.h"

// A process holds one game, so the benchmarks take turns with it. Each leaves it on the main menu.
inline Game& TheGame() {
    static Game game = AtMainMenu({.profile = {{"HIT_TOP", 5000}, {"MODE_JABJAB_HIT_TOP_V3", 5000}}});
    return game;
}
