#pragma once

#include "Plays.h"

// A process holds one game, so the benchmarks take turns with it. Each leaves it on the main menu.
inline Game& TheGame() {
    static Game game = [] {
        Game champion = Champion();
        champion.EnterMenu();
        return champion;
    }();
    return game;
}
