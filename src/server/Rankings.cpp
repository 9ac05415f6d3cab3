/*
 * Keeps the score boards and answers the games' requests to fetch and to put scores. A merit is
 * stored so that more is always better: Signed turns a score into a merit and back, so one
 * descending order serves the time board too. Get and Put hand a game's score to Submit, which
 * keeps only an improvement, and ListRanks builds the page of rows. For the ladder, Get takes no
 * score; it scores overdue losses first, and ListRanks then enrols the caller before it reads any
 * rank.
 */
#include "server/Rankings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "server/HouseFighters.h"

namespace server {
namespace {

// An account has at most one row on each board. Rows without an account escape the UNIQUE, since
// SQLite counts nulls as distinct. Equal merits are indexed by id, the earlier row first.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS standings (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        board INTEGER NOT NULL,
        account INTEGER REFERENCES accounts,
        house_fighter INTEGER,
        merit REAL NOT NULL,
        UNIQUE (board, account)
    );
    CREATE INDEX IF NOT EXISTS standings_in_order ON standings (board, merit DESC, id);
    CREATE TABLE IF NOT EXISTS contenders (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        streak INTEGER NOT NULL DEFAULT 0,
        in_challenge INTEGER NOT NULL DEFAULT 0
    );
)";

constexpr int kTimeRanking = 4;  // the last of the modes' types, and the one where less is better
constexpr int kAroundOwnRank = -1;
constexpr int kMostRows = 50;
constexpr double kNoTime = 999999;
constexpr int kStartingPoints = 1500;
constexpr int kSeason = 1;

// From a score to its merit, and back.
double Signed(int type, double value) { return type == kTimeRanking ? -value : value; }

double ParseScore(const std::string& text) {
    double score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The whole text must be one number. The bound is a negated <= so that NaN, which from_chars
    // can read and which fails every comparison, is refused as well.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(score) <= INT32_MAX)) throw kMalformed;
    // Two decimals are kept: 12.346 becomes 12.35.
    return std::round(score * 100) / 100;
}

// False for a score of 0 or less, which a fetch sends for none.
bool Submit(const Call& call, int type, std::string_view score_key) {
    if (type < 1 || type > kTimeRanking) throw Refusal{"WRONG_RANKING_TYPE"};
    const double score = ParseScore(call.request.Text(score_key));
    if (score <= 0) return false;
    // Accepted but not stored, so Put succeeds and the board is left as it was.
    if (score == kNoTime) return true;
    Board board(call, type);
    const auto own = board.Own();
    // With a time of 60 kept, a new 50 gives -50 > -60 and replaces it. An equal score changes
    // nothing.
    if (!own || Signed(type, score) > own->merit) board.SetOwnMerit(Signed(type, score));
    return true;
}

Reply::Element RowOf(const Standing& standing, int type, int ranked) {
    const League league = League::Of(standing.rank, ranked);
    Reply::Element row;
    row.Add("t", league.tier);
    row.Add("g", league.grade);
    row.Add("nn", standing.looks.nickname);
    row.Add("ro", standing.rank - 1);
    row.Add("ci", standing.looks.character);
    row.Add("pi", standing.looks.place);
    row.Add("sc", fmt::format("{}", Signed(type, standing.merit)));
    return row;
}

void AddLadderStanding(const Call& call, const Standing& own, int ranked, Reply& reply) {
    const League league = League::Of(own.rank, ranked);
    // EnrolInLadder inserts the contender before the standing, so a caller with a standing has a
    // row here for value() to find.
    const auto contender = call.database.First("SELECT streak FROM contenders WHERE account = ?", {call.account});
    reply.result.Add("ss", kSeason);
    reply.result.Add("t", league.tier);
    reply.result.Add("g", league.grade);
    reply.result.Add("s", static_cast<int>(own.merit));
    reply.result.Add("ws", static_cast<int>(contender.value().Int(0)));
}

Reply ListRanks(const Call& call, int type, int first, int last) {
    const bool is_ladder = type == Board::kLadder;
    const Board board(call, type);
    const std::optional<Standing> own = is_ladder ? EnrolInLadder(call) : board.Own();
    const int own_rank = own ? own->rank : 0, ranked = board.Count();
    // At most 50 rows are listed: first 10 and last 500 end at 10 + 50 - 1 = 59. The sum is 64-bit
    // because a request may name a first rank near the largest int.
    const int last_listed = static_cast<int>(std::min<int64_t>(last, int64_t{std::max(first, 1)} + kMostRows - 1));

    Reply reply;
    for (const Standing& standing :
         first == kAroundOwnRank ? board.Around(own_rank, Board::kPage) : board.Ranks(first, last_listed)) {
        // On the ladder a game makes its player's row itself.
        if (!is_ladder || standing.account != call.account) reply.rows.push_back(RowOf(standing, type, ranked));
    }
    // Ranks count from 1 here and from 0 in the reply, so a caller without a standing gets 0 - 1 =
    // -1.
    reply.result.Add("mr", own_rank - 1);
    reply.result.Add("tr", ranked);
    if (is_ladder) AddLadderStanding(call, *own, ranked, reply);
    return reply;
}

Reply Get(const Call& call) {
    const int type = call.Int("type");
    // The result is ignored, as a fetch without a score still gets its list. The call also refuses
    // an unknown type before ListRanks opens a board for it.
    if (type != Board::kLadder) Submit(call, type, "nr");
    // Must come before the listing, or the ranks sent would leave these losses out.
    if (type == Board::kLadder) ScoreOverdueLosses(call);
    Reply reply = ListRanks(call, type, call.Int("t"), call.Int("l"));
    AddSettingsBlock(call, reply);
    return reply;
}

Reply Put(const Call& call) {
    // A game that is told true takes the score for kept.
    if (!Submit(call, call.Int("t"), "s")) throw Refusal{"WRONG_SCORE"};
    return {};
}

}  // namespace

Feature RankingFeature() { return {kSchema, {{"brakko_ranking_get_v4", Get}, {"brakko_ranking_put_v4", Put}}}; }

Standing EnrolInLadder(const Call& call) {
    Board ladder(call, Board::kLadder);
    if (const auto own = ladder.Own()) return *own;
    // The first caller to enrol finds the ladder empty and fills it with house fighters before
    // taking a place.
    if (ladder.Count() == 0) {
        for (int number = 0; number < kHouseFighters; ++number) ladder.AddHouseFighter(number, HousePoints(number));
    }
    call.database.Run("INSERT INTO contenders (account) VALUES (?)", {call.account});
    ladder.SetOwnMerit(kStartingPoints);
    return ladder.Own().value();
}

// The last rank goes unread when the page is around the caller's own, so 0 will do.
Reply LadderReply(const Call& call) { return ListRanks(call, Board::kLadder, kAroundOwnRank, 0); }

}  // namespace server
