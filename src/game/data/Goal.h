#pragma once

#include <string>

// Something to achieve within one play, for a quest or for a place's next grade.
struct Goal {
    // Stored quests hold these numbers.
    enum Type { kHits = 1, kExactHits, kCombo, kExactCombo, kCoins, kExactCoins, kSeconds, kExactSeconds };

    struct Play {
        int hits;
        int best_combo;
        int coins;
        int seconds;
        bool is_over;
    };

    // Exact hits and an exact combo count only once the play is over.
    bool IsMetBy(const Play& play) const;
    // Such as "20 Hits (More)".
    std::string Text() const;

    int type;
    int count;
};
