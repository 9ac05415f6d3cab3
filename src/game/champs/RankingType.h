#pragma once

// What is ranked. The types 1 to 4 are the play modes.
struct RankingType {
    static constexpr int kTime = 4;           // the 100-hit run, where less is better
    static constexpr int kLadderRefill = 10;  // the ladder as it comes with a match's reply
    static constexpr int kLadder = 100;

    static constexpr int kAroundOwnRank = -1;  // in place of a window's first rank

    static constexpr bool IsMode(int type) { return type >= 1 && type <= kTime; }
};
