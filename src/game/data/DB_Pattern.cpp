/*
 * Draws assault waves bag by bag, a random side and a scaled random delay for each, and collects
 * hand-composed waves in a shared list that Init empties.
 */
#include "game/data/DB_Pattern.h"

#include <utility>

#include "platform/Random.h"

void DB_Pattern::Init() { MODE_ASSAULT_PATTERN_TOTAL.clear(); }

DB_Pattern::Wave DB_Pattern::GetAssultModePattern(int hit_count) {
    Wave wave;
    for (int bag = 0; bag < hit_count; ++bag) {
        const int side = Random::Int(1, 3);
        GenPattern(wave, fGlobalSpeedRate, fArrayBitTime[Random::Int(0, iLenBitTime)], side);
    }
    return wave;
}

void DB_Pattern::GenPattern(Wave& pattern, float speed_rate, float gen_delay, int side) {
    pattern.push_back({speed_rate * gen_delay, side});
}

// The exchange leaves the caller's wave empty, ready for composing the next one.
void DB_Pattern::AddPatternToTotal(Wave& pattern) { MODE_ASSAULT_PATTERN_TOTAL.push_back(std::exchange(pattern, {})); }
