#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>

#include "server/Rankings.h"

namespace server {
namespace {

// A random live match, opened by the relay when it seated both players: it has no challenge. Beside it, whom it
// was against; once that opponent has confirmed a win, when the account's loss is scored unless it confirms
// first; and once that is done, that it was, so that its own confirm scores nothing more.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS live_matches (
        account INTEGER PRIMARY KEY REFERENCES accounts
    );
    CREATE TABLE IF NOT EXISTS live_opponents (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        opponent INTEGER NOT NULL,
        loss_due INTEGER,
        loss_scored INTEGER NOT NULL DEFAULT 0
    );
)";

constexpr int kPointsForWin = 25;
constexpr int kPointsForLoss = -12;
constexpr int kNeighbours = 21;  // the ranks around the caller from which an opponent is drawn

// The values of `dp`.
constexpr int kCallerDied = 1;
constexpr int kOpponentDied = 2;

struct Skill {
    double start_delay;
    double success_rate;  // of one try; until its 100th hit the game gives a press several
    double punch_delay;
};

constexpr std::array<Skill, League::kTiers> kSkillOfTier = {{
    {0.15, 0.985, 0.15},
    {0.25, 0.95, 0.2},
    {0.4, 0.9, 0.27},
    {0.6, 0.83, 0.37},
    {0.9, 0.75, 0.55},
    {1.4, 0.66, 0.85},
}};

constexpr int kStages = 6;
constexpr double kPaceGainAStage = 0.03;
constexpr double kStepShareOfPunch = 0.7;
constexpr double kDelaySpread = 0.25;

void AddNumber(Reply& reply, const std::string& key, double value) {
    reply.result.Add(key, fmt::format("{:.3f}", value));
}

// The keys of punches begin with 'a', those of steps with 'm'.
void AddPresses(Reply& reply, char kind, double success_rate, double first_delay) {
    for (int stage = 1; stage <= kStages; ++stage) {
        const double delay = first_delay * (1 - kPaceGainAStage * (stage - 1));
        AddNumber(reply, fmt::format("{}r{}", kind, stage), success_rate);
        AddNumber(reply, fmt::format("{}sm{}", kind, stage), delay * (1 - kDelaySpread));
        AddNumber(reply, fmt::format("{}sx{}", kind, stage), delay * (1 + kDelaySpread));
    }
}

Reply OpponentReply(const Standing& opponent, int ranked) {
    Reply reply;
    reply.result.Add("ro", opponent.rank - 1);
    reply.result.Add("nn", opponent.looks.nickname);
    reply.result.Add("ct", opponent.looks.character);
    reply.result.Add("st", opponent.looks.sandbag);
    reply.result.Add("ht", opponent.looks.hit);
    reply.result.Add("pt", opponent.looks.place);
    reply.result.Add("pu", opponent.looks.place_grade);

    const Skill& skill = kSkillOfTier.at(League::Of(opponent.rank, ranked).tier - 1);
    AddNumber(reply, "fd", skill.start_delay);
    AddPresses(reply, 'a', skill.success_rate, skill.punch_delay);
    AddPresses(reply, 'm', skill.success_rate, skill.punch_delay * kStepShareOfPunch);
    return reply;
}

// By the caller's account and the clock, so that a scripted game meets the same opponents every time.
Standing DrawOpponent(const Call& call, const Board& ladder, const Standing& own) {
    std::vector<Standing> neighbours = ladder.Around(own.rank, kNeighbours);
    std::erase_if(neighbours, [&](const Standing& standing) { return standing.account == call.account; });
    std::mt19937_64 random(call.now + call.account);
    return neighbours.at(random() % neighbours.size());
}

// Each closes the caller's open match of its kind, and says whether there was one.
bool CloseChallenge(const Call& call) {
    return !call.database
                .Run("UPDATE contenders SET in_challenge = 0 WHERE account = ? AND in_challenge RETURNING 1",
                     {call.account})
                .empty();
}

bool CloseLiveMatch(const Call& call) {
    return !call.database.Run("DELETE FROM live_matches WHERE account = ? RETURNING 1", {call.account}).empty();
}

void ScoreMatch(const Call& call, bool won) {
    const double points = EnrolInLadder(call).merit + (won ? kPointsForWin : kPointsForLoss);
    Board(call, Board::kLadder).SetOwnMerit(std::max(points, 0.0));
    call.database.Run("UPDATE contenders SET streak = iif(?, streak + 1, 0) WHERE account = ?",
                      {int64_t{won}, call.account});
}

Reply Score(const Call& call, bool won) {
    ScoreMatch(call, won);
    return LadderReply(call);
}

// The winner's confirm starts the wait for the loser's, which a game that was killed or cut off never sends.
void AwaitLosersConfirm(const Call& call) {
    call.database.Run(
        "UPDATE live_opponents SET loss_due = ? WHERE opponent = ? AND loss_due IS NULL AND account IN "
        "(SELECT account FROM live_matches) AND account IN (SELECT opponent FROM live_opponents WHERE account = ?)",
        {call.now + call.options.losers_confirm_wait, call.account, call.account});
}

enum class Loss { kNone, kDue, kScored };

// The caller's loss that an opponent's winning confirm has set going, which ends with this.
Loss DropLoss(const Call& call) {
    const auto rows = call.database.Run(
        "DELETE FROM live_opponents WHERE account = ? AND loss_due IS NOT NULL RETURNING loss_scored", {call.account});
    if (rows.empty()) return Loss::kNone;
    return rows[0].Int(0) != 0 ? Loss::kScored : Loss::kDue;
}

// A live match still open was never played: it has no claim on the confirm that follows this challenge. Nor was a
// challenge whose reply came after its player had left, which the game tells with `lu`.
Reply Challenge(const Call& call) {
    ScoreOverdueLosses(call);
    const Standing own = EnrolInLadder(call);
    if (call.request.Text("lu") == "1") CloseChallenge(call);
    // The live match that the player's game left before its confirm: it is scored as lost now, if it was not yet.
    if (const Loss loss = DropLoss(call); loss != Loss::kNone) {
        if (loss == Loss::kDue && CloseLiveMatch(call)) ScoreMatch(call, false);
        Reply reply = LadderReply(call);
        reply.result.Add("ae", 1);
        return reply;
    }
    CloseLiveMatch(call);
    if (CloseChallenge(call)) {
        Reply reply = Score(call, false);
        reply.result.Add("ae", 1);
        return reply;
    }
    call.database.Run("UPDATE contenders SET in_challenge = 1 WHERE account = ?", {call.account});
    const Board ladder(call, Board::kLadder);
    Reply reply = OpponentReply(DrawOpponent(call, ladder, own), ladder.Count());
    reply.result.Add("ae", 0);
    AddSettingsBlock(call, reply);
    return reply;
}

// Only an open match is scored, and that once: a repeated or forged confirm would raise the points at will.
// A live match comes first, since a challenge open beside it was left unplayed, and is scored as lost later.
Reply Confirm(const Call& call) {
    const int died = call.Int("dp");
    if (died != kCallerDied && died != kOpponentDied) throw kMalformed;
    ScoreOverdueLosses(call);
    // Before the wait is over, the loser's own confirm scores as it says, like the winner's.
    if (DropLoss(call) == Loss::kScored) return LadderReply(call);
    const bool was_live = CloseLiveMatch(call);
    if (was_live && died == kOpponentDied) AwaitLosersConfirm(call);
    const bool was_open = was_live || CloseChallenge(call);
    return was_open ? Score(call, died == kOpponentDied) : LadderReply(call);
}

}  // namespace

// Its other tables are among those of the rankings.
Feature ChampionshipFeature() {
    return {kSchema, {{"brakko_champs_challenge", Challenge}, {"brakko_champs_match_confirm", Confirm}}};
}

void OpenLiveMatch(Database& database, const std::string& account_hash, const std::string& opponent_hash) {
    database.Run("INSERT OR IGNORE INTO live_matches (account) SELECT id FROM accounts WHERE uid_hash = ?",
                 {account_hash});
    database.Run(
        "INSERT OR REPLACE INTO live_opponents (account, opponent) SELECT own.id, other.id FROM accounts "
        "AS own, accounts AS other WHERE own.uid_hash = ? AND other.uid_hash = ?",
        {account_hash, opponent_hash});
}

// A loser whose game never confirmed loses all the same, once his wait is over.
void ScoreOverdueLosses(const Call& call) {
    const auto losers = call.database.Run(
        "UPDATE live_opponents SET loss_scored = 1 WHERE loss_due <= ? AND loss_scored = 0 RETURNING account",
        {call.now});
    for (const auto& loser : losers) {
        const Call as_loser{call.request, call.options, call.database, loser.Int(0), call.now};
        CloseLiveMatch(as_loser);
        ScoreMatch(as_loser, false);
    }
}

}  // namespace server
