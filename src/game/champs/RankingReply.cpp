/*
 * Turns a ranking reply into the player's own standing and a list of rows. The reply's last
 * element is the summary, and the elements before it are the rows. The summary is read first,
 * because its count of ranked players is the base of every percentage.
 */
#include "game/champs/RankingReply.h"

#include <algorithm>
#include <cmath>

#include "platform/Json.h"

namespace {

// Keeps an absurd rank from overflowing, here and in paging.
constexpr int kFarthestRank = 1'000'000'000;

// Replies count ranks from 0, so 0 becomes 1 and -1 becomes 0, which stands for unranked.
int RankOf(const Json& order) { return std::clamp(order.AsInt(), -kFarthestRank, kFarthestRank) + 1; }

float PercentOf(int rank, const Json& summary) {
    const int ranked = summary["tr"].AsInt();
    // Avoids dividing by zero when nobody is ranked.
    if (ranked < 1) return 0;
    const float percent = static_cast<float>(rank) / static_cast<float>(ranked) * 100;
    // Rounds to four decimals: rank 1 of 3 gives 33.3333.
    return static_cast<float>(std::nearbyint(percent * 1e4) / 1e4);
}

}  // namespace

RankingReply::RankingReply(const Json& reply) {
    const Json& summary = reply.Last();
    own_rank = RankOf(summary["mr"]);
    own_percent = PercentOf(own_rank, summary);
    season = summary["ss"].AsInt();
    tier = summary["t"].AsInt();
    grade = summary["g"].AsInt();
    points = summary["s"].AsInt();

    // A reply that holds only the summary gives no rows.
    for (int i = 0; i < reply.Count() - 1; ++i) {
        const Json& row = reply[i];
        const int rank = RankOf(row["ro"]);
        rows.push_back({.tier = row["t"].AsInt(),
                        .grade = row["g"].AsInt(),
                        .rank = rank,
                        .character = row["ci"].AsInt(),
                        .place = row["pi"].AsInt(),
                        .nickname = row["nn"].AsText(),
                        .percent = PercentOf(rank, summary),
                        .score = row["sc"].AsFloat(),
                        .points = row["sc"].AsInt()});
    }
}
