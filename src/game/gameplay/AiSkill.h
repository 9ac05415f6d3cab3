#pragma once

#include <array>

// How well and how fast an AI plays, level by level. Its level rises with its own hits.
struct AiSkill {
    static constexpr int kLevels = 6;
    // The most hits at which each level but the final one is still tried.
    static constexpr std::array<int, kLevels - 1> kLevelHits = {10, 30, 50, 100, 150};

    struct Level {
        float success_rate = 1;  // chance of pressing the right button
        float delay_min = 0;     // seconds until the next such press
        float delay_max = 0;
    };
    using Levels = std::array<Level, kLevels>;

    Levels attack;
    Levels move;
};
