#pragma once

#include <array>

// How well and how fast the AI opponent plays. Its level rises with its own hits.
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

    // The league's fixed profile, and what a fighter has until a server gives it another.
    static constexpr Levels Standard(float delay_min, float delay_max) {
        constexpr std::array<float, kLevels> kRates = {0.98f, 0.95f, 0.85f, 0.8f, 0.75f, 0.7f};
        Levels levels{};
        for (int i = 0; i < kLevels; ++i) levels[i] = {kRates[i], delay_min, delay_max};
        return levels;
    }

    Levels attack = Standard(0.16f, 0.3f);
    Levels move = Standard(0.1f, 0.17f);
};
