#pragma once

#include <string>
#include <vector>

class Json;

// A reply that lists a ranking. Ranks count from 1.
struct RankingReply {
    struct Row {
        int tier, grade, rank, character, place;
        std::string nickname;
        float percent, score;
        int points;  // the score of a ladder's row
    };

    explicit RankingReply(const Json& reply);

    // A ladder reply that knows nothing of the player cannot be shown.
    bool KnowsPlayer() const { return own_rank > 0 || tier > 0; }

    std::vector<Row> rows;
    int own_rank;  // 0 when unranked
    float own_percent;

    // Of the ladder only.
    int season, tier, grade, points;
};
