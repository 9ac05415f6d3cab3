/*
 * Records which account named which other as its recommender, and counts out the rewards that the
 * recommender may claim. Register adds at most one row for each account that names someone; Reward
 * later marks rows as rewarded, up to the "rmc" setting. Both read their counts through TallyOf.
 */
#include <algorithm>

#include "server/Accounts.h"

namespace server {
namespace {

constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS referrals (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        recommender INTEGER NOT NULL REFERENCES accounts,
        rewarded INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX IF NOT EXISTS referrals_by_recommender ON referrals (recommender);
)";

enum Registration { kAlreadyHasOne = 1, kCannotBeNamed = 2, kRegistered = 3 };

struct Tally {
    int named = 0;
    int rewarded = 0;
};

Tally TallyOf(Database& database, int64_t recommender) {
    // An aggregate without GROUP BY gives one row even when no referral matches, so there is a row
    // to read.
    const auto row =
        database.First("SELECT count(*), sum(rewarded) FROM referrals WHERE recommender = ?", {recommender});
    return {static_cast<int>(row->Int(0)), static_cast<int>(row->Int(1))};
}

// Nicknames are not unique; the oldest other account of that name is meant.
Registration TryToRegister(const Call& call, const std::string& nickname) {
    if (call.database.First("SELECT 1 FROM referrals WHERE account = ?", {call.account})) return kAlreadyHasOne;
    const auto recommender = call.database.First(
        "SELECT id FROM accounts WHERE nickname = ? AND id != ? ORDER BY id LIMIT 1", {nickname, call.account});
    // Only the oldest match is tried: if it has been named "rmc" times already, a younger account
    // of the same name is not taken instead.
    if (!recommender || TallyOf(call.database, recommender->Int(0)).named >= call.Setting("rmc")) return kCannotBeNamed;
    call.database.Run("INSERT INTO referrals (account, recommender) VALUES (?, ?)",
                      {call.account, recommender->Int(0)});
    return kRegistered;
}

Reply Register(const Call& call) {
    const std::string nickname = call.request.Text("rn");
    if (nickname.empty()) throw kMalformed;
    Reply reply;
    // The outcome goes out as its number, 1 to 3, so a failed registration is still an ordinary
    // reply.
    reply.result.Add("s", TryToRegister(call, KeptNickname(nickname)));
    return reply;
}

Reply Reward(const Call& call) {
    const Tally tally = TallyOf(call.database, call.account);
    // With 5 named, a setting of 3 and 1 rewarded, min(5, 3) - 1 = 2 are due. The max matters if
    // the setting drops below the count already rewarded: SQLite takes a negative LIMIT for no
    // limit and would mark every row left.
    const int due = std::max(0, std::min(tally.named, call.Setting("rmc")) - tally.rewarded);
    call.database.Run(
        "UPDATE referrals SET rewarded = 1 WHERE account IN"
        " (SELECT account FROM referrals WHERE recommender = ? AND NOT rewarded LIMIT ?)",
        {call.account, due});
    Reply reply;
    reply.result.Add("rg", tally.named);
    // The count from before this claim; the rows just marked are in "rc" and join "rr" from the
    // next call on.
    reply.result.Add("rr", tally.rewarded);
    reply.result.Add("rc", due);
    return reply;
}

}  // namespace

Feature ReferralFeature() {
    return {kSchema, {{"brakko_recommendation_register", Register}, {"brakko_recommendation_reward", Reward}}};
}

}  // namespace server
