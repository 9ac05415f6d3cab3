/*
 * Checks the score boards, the ladder and its matches through signed requests, with points and
 * places read from the replies. Fetch returns the listed rows followed by a closing object about
 * the asking player, and Column reads one key of the rows alone. On the ladder a match has to be
 * opened, by Challenge or by the relay's OpenLiveMatch, before Confirm can score it; a newcomer
 * starts at 1500, a win adds 25 and a loss takes 12. The expected points add up through a whole
 * test, so a step put in or taken out changes all the later numbers.
 */
#include <gmock/gmock.h>

#include <thread>

#include "server/Board.h"
#include "server/ServerFixture.h"
#include "wire/Encoding.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int Number(const nlohmann::json& element, const char* key) { return std::stoi(element.at(key).get<std::string>()); }

class Rankings : public Server {
protected:
    // With top -1 the server picks the rows around the player's own place; otherwise top and low
    // name the places, counted from 1. A score above zero is submitted along with the question,
    // and the default "0" submits none.
    nlohmann::json Fetch(const Player& player, int type, int top = -1, int low = -1, const std::string& score = "0") {
        const Keys keys = {
            {"type", std::to_string(type)}, {"t", std::to_string(top)}, {"l", std::to_string(low)}, {"nr", score}};
        return Send(Seal(Signed(player, "brakko_ranking_get_v4", keys).ToJson()));
    }

    nlohmann::json Submit(const Player& player, int type, const std::string& score) {
        return Ask(player, "brakko_ranking_put_v4", {{"t", std::to_string(type)}, {"s", score}});
    }

    nlohmann::json Challenge(const Player& player) { return Ask(player, "brakko_champs_challenge"); }

    nlohmann::json Confirm(const Player& player, bool won) {
        return Ask(player, "brakko_champs_match_confirm", {{"dp", won ? "2" : "1"}});
    }

    static std::vector<std::string> Column(const nlohmann::json& reply, const char* key) {
        std::vector<std::string> values;
        // Leaves out the last element, which is the closing object and not a row. Writing i + 1 <
        // size() keeps an empty reply from wrapping size() - 1 round to a huge number.
        for (size_t i = 0; i + 1 < reply.size(); ++i) values.push_back(reply[i].at(key));
        return values;
    }
};

TEST_F(Rankings, KeepTheBetterScoreAndPutTheEarlierFirst) {
    const Player ann = SignIn("ann", "Ann"), bob = SignIn("bob", "Bob"), cy = SignIn("cy", "Cy");
    Submit(ann, 1, "40");
    Submit(bob, 1, "50");
    Submit(ann, 1, "50");
    // Bob repeats his 50 after Ann has reached hers. He must stay ahead, so an equal score may not
    // renew the time at which he got it.
    Submit(bob, 1, "50");
    Submit(bob, 1, "10");
    Submit(ann, 4, "35.274");
    Submit(ann, 4, "40");
    // On board 4 the lower score is the better: Ann's 40 does not replace her 35.274, and Bob's
    // 31.5, sent with a mere question, puts him first. The three values after it count as no
    // score, so Cy stays unranked with place -1.
    Fetch(bob, 4, -1, -1, "31.5");
    for (const char* none : {"0", "-1", "999999"}) Fetch(cy, 4, -1, -1, none);
    Restart();

    const auto hits = Fetch(ann, 1);
    EXPECT_THAT(Column(hits, "nn"), ElementsAre("Bob", "Ann"));
    EXPECT_THAT(Column(hits, "sc"), ElementsAre("50", "50"));
    EXPECT_EQ(hits.back()["mr"], "1");
    EXPECT_EQ(hits.back()["gsv"], "3");

    const auto times = Fetch(cy, 4);
    EXPECT_THAT(Column(times, "sc"), ElementsAre("31.5", "35.27"));
    EXPECT_EQ(times.back()["mr"], "-1");
    EXPECT_EQ(times.back()["tr"], "2");
    EXPECT_THAT(Column(Fetch(ann, 2), "nn"), IsEmpty());
}

TEST_F(Rankings, ListTheWindowAskedFor) {
    std::vector<Player> players;
    for (int i = 0; i < 12; ++i) {
        Submit(players.emplace_back(SignIn("p" + std::to_string(i))), 1, std::to_string(100 - i));
    }
    // Scores fall from 100 to 89, so player 5 is at place 5, counted from 0. The default window
    // holds seven rows: three on either side, moved inwards at the ends of the board. A window of
    // 11 to 17 counts from 1 and so gives places 10 and 11, where the board ends. The extreme
    // bounds must neither overflow nor list a whole ladder, which is capped at 50 rows.
    const auto orders = [&](int player, int top, int low) { return Column(Fetch(players[player], 1, top, low), "ro"); };
    EXPECT_THAT(orders(5, -1, -1), ElementsAre("2", "3", "4", "5", "6", "7", "8"));
    EXPECT_THAT(orders(0, -1, -1), ElementsAre("0", "1", "2", "3", "4", "5", "6"));
    EXPECT_THAT(orders(11, -1, 4), ElementsAre("5", "6", "7", "8", "9", "10", "11"));
    EXPECT_THAT(orders(0, 11, 17), ElementsAre("10", "11"));
    EXPECT_THAT(orders(0, -3, 2), ElementsAre("0", "1"));
    EXPECT_THAT(orders(0, INT32_MAX, INT32_MAX), IsEmpty());
    EXPECT_THAT(orders(0, 5, INT32_MIN), IsEmpty());
    EXPECT_EQ(Column(Fetch(players[0], 100, 1, INT32_MAX), "ro").size(), 50u);
}

TEST_F(Rankings, RefuseNonsenseAndKeepNothingOfIt) {
    const Player ann = SignIn("ann");
    const std::string before = Dump();
    for (const char* score : {"", "nan", "inf", "1e300", "12 hits", "0", "-5", "0.004"}) {
        EXPECT_EQ(Submit(ann, 1, score)["RESULT"], "false") << score;
    }
    // Only matches move the ladder, so board 100 takes no submitted score, just like the boards
    // that do not exist.
    for (const int type : {0, 5, 100}) EXPECT_EQ(Submit(ann, type, "9000")["RESULT"], "false") << type;
    EXPECT_EQ(Ask(ann, "brakko_champs_match_confirm", {{"dp", "3"}})["RESULT"], "false");
    EXPECT_EQ(Dump(), before);
}

TEST(League, FollowsRankThenPercentInFifths) {
    struct Row {
        int rank, ranked, tier, grade;
    };
    // The first 30 places go by rank however few are ranked, hence 30 of 31 is still in tier 2;
    // behind them the percentage decides, and 31 of 31 falls to tier 6. Grades cut a tier into
    // fifths: rank 3 has two of the three places of tier 1 before it, 2 * 5 / 3 = 3 whole fifths,
    // so its grade is 4.
    for (const Row& row : std::vector<Row>{{1, 1, 1, 1},
                                           {3, 500, 1, 4},
                                           {4, 500, 2, 1},
                                           {30, 31, 2, 5},
                                           {31, 31, 6, 1},
                                           {31, 500, 3, 1},
                                           {50, 500, 3, 5},
                                           {51, 500, 4, 1},
                                           {100, 500, 4, 3},
                                           {375, 500, 5, 5},
                                           {376, 500, 6, 1},
                                           {500, 500, 6, 5}}) {
        const League league = League::Of(row.rank, row.ranked);
        EXPECT_EQ(std::pair(league.tier, league.grade), std::pair(row.tier, row.grade)) << row.rank;
    }
}

TEST_F(Rankings, TheLadderEnrolsANewcomerAmongHouseFighters) {
    const Player ann = SignIn("ann", "Ann");
    const auto ladder = Fetch(ann, 100);
    EXPECT_EQ(ladder.back()["s"], "1500");
    EXPECT_EQ(ladder.back()["t"], "6");
    EXPECT_EQ(ladder.back()["tr"], "501");
    std::vector<std::string> neighbours;
    // Step 0 is missing because the ladder leaves out the player's own row, unlike the score
    // boards. Of the 501 ranked, 500 are house fighters.
    for (const int step : {-3, -2, -1, 1, 2, 3})
        neighbours.push_back(std::to_string(Number(ladder.back(), "mr") + step));
    EXPECT_EQ(Column(ladder, "ro"), neighbours);

    const auto second = Fetch(SignIn("bob"), 100);
    EXPECT_EQ(second.back()["tr"], "502");
    EXPECT_THAT(Column(second, "nn"), testing::Contains("Ann"));
}

TEST_F(Rankings, MatchesMovePointsAndAnAbandonedOneIsALoss) {
    const Player ann = SignIn("ann");
    EXPECT_EQ(Challenge(ann)["ae"], "0");
    EXPECT_EQ(Confirm(ann, true)["s"], "1525");

    EXPECT_EQ(Challenge(ann)["ae"], "0");
    const auto abandoned = Challenge(ann);
    // This reply only gives notice of the loss, 1525 - 12 = 1513, and opens no new challenge. The
    // player has to ask once more, as the loop below does.
    EXPECT_EQ(abandoned["ae"], "1");
    EXPECT_EQ(abandoned["s"], "1513");
    EXPECT_EQ(abandoned["ws"], "0");

    // 1513 / 12 is 126 losses, which take 1512 points and leave one. The loss after the loop must
    // then stop at 0 and not go to -11.
    for (int loss = 0; loss < 1513 / 12; ++loss) {
        Challenge(ann);
        Confirm(ann, false);
    }
    EXPECT_EQ(Challenge(ann)["ae"], "0");
    EXPECT_EQ(Confirm(ann, false)["s"], "0");
}

// A game whose player left before the reply came says so with its next challenge; without it, an older game's
// unplayed challenge is still a loss.
TEST_F(Rankings, AChallengeLeftUnplayedIsClosedUnscoredByTheNextThatSaysSo) {
    const Player ann = SignIn("ann");
    EXPECT_EQ(Challenge(ann)["ae"], "0");
    const auto next = Ask(ann, "brakko_champs_challenge", {{"lu", "1"}});
    EXPECT_EQ(next["ae"], "0") << "a new challenge is open";
    EXPECT_EQ(Confirm(ann, false)["s"], "1488") << "only the played one counts";

    EXPECT_EQ(Ask(ann, "brakko_champs_challenge", {{"lu", "1"}})["ae"], "0") << "nothing was open to close";
    EXPECT_EQ(Confirm(ann, true)["s"], "1513");
    Challenge(ann);
    EXPECT_EQ(Challenge(ann)["s"], "1501");
}

TEST_F(Rankings, AConfirmCountsOnlyAgainstTheOpenChallengeAndOnce) {
    const Player ann = SignIn("ann"), bob = SignIn("bob");
    Challenge(bob);
    // Asking for the ladder enrols Ann. Without this the first confirm would do so, and the dump
    // would differ although nothing was scored.
    Fetch(ann, Board::kLadder);
    const std::string won = Seal(Signed(ann, "brakko_champs_match_confirm", {{"dp", "2"}}).ToJson());
    const auto points_after = [&](int posts) {
        std::string points;
        for (int post = 0; post < posts; ++post) points = Send(won).back()["s"];
        return points;
    };
    const std::string before = Dump();
    EXPECT_EQ(points_after(3), "1500") << "no challenge is open";
    EXPECT_EQ(Dump(), before);

    Challenge(ann);
    EXPECT_EQ(points_after(100), "1525");
    EXPECT_EQ(Confirm(ann, false)["ws"], "1") << "the challenge was scored already";
    EXPECT_EQ(Confirm(bob, true)["s"], "1525") << "another's challenge stays open";
}

TEST_F(Rankings, ALiveMatchThatTheRelayOpenedCountsOnceAndBeforeAnUnplayedChallenge) {
    const Player ann = SignIn("ann");
    const auto open_live_match = [&] { server_->game_server().OpenLiveMatch(wire::AccountHash(ann.uid)); };
    open_live_match();
    // A second opening while one is still open adds nothing, so just one of the two confirms
    // counts.
    open_live_match();
    EXPECT_EQ(Confirm(ann, true)["s"], "1525");
    EXPECT_EQ(Confirm(ann, true)["s"], "1525");

    const std::string before = Dump();
    server_->game_server().OpenLiveMatch(wire::AccountHash("nobody"));
    EXPECT_EQ(Dump(), before) << "no account, no match";

    Challenge(ann);
    open_live_match();
    EXPECT_EQ(Confirm(ann, true)["s"], "1550") << "the live match was played";
    // The confirm above went to the live match, so the challenge is still open and costs 12
    // points: 1550 - 12 = 1538. The next loss then gives 1526.
    EXPECT_EQ(Challenge(ann)["ae"], "1") << "the challenge was not";

    open_live_match();
    EXPECT_EQ(Challenge(ann)["ae"], "0");
    EXPECT_EQ(Confirm(ann, false)["s"], "1526");
    EXPECT_EQ(Confirm(ann, true)["s"], "1526") << "the live match before the challenge was never played";

    // A live match and a challenge open, and one winning confirm posted at once on several connections.
    Challenge(ann);
    open_live_match();
    const std::string won = Seal(Signed(ann, "brakko_champs_match_confirm", {{"dp", "2"}}).ToJson());
    std::vector<std::jthread> posts;
    for (int post = 0; post < 8; ++post) posts.emplace_back([&] { Send(won); });
    // Destroying a jthread joins it, so all eight confirms are answered before the points are
    // read. Two of them score, one for each open match: 1526 + 25 + 25 = 1576.
    posts.clear();
    EXPECT_EQ(Confirm(ann, true)["s"], "1576") << "each open match once";
}

// Of a random live match whose loser's game was killed or cut off before its confirm.
TEST_F(Rankings, AWinnersConfirmScoresTheLoserOnceTheWaitForHisIsOver) {
    const Player ann = SignIn("ann"), bob = SignIn("bob"), cy = SignIn("cy");
    const auto meet = [&](const Player& one, const Player& other) {
        server_->game_server().OpenLiveMatch(wire::AccountHash(one.uid), wire::AccountHash(other.uid));
        // The relay opens a live match once for each side, naming the other. Knowing the opponent
        // is what lets a winner's confirm start the wait for the loser's.
        server_->game_server().OpenLiveMatch(wire::AccountHash(other.uid), wire::AccountHash(one.uid));
    };
    const auto points_of = [&](const Player& player) {
        return Ask(player, "brakko_ranking_get_v4", {{"type", "100"}, {"t", "-1"}, {"l", "-1"}, {"nr", "0"}})["s"];
    };
    const int64_t wait = options_.losers_confirm_wait;

    meet(ann, bob);
    EXPECT_EQ(Confirm(ann, true)["s"], "1525");
    now_ += wait - 1;
    EXPECT_EQ(points_of(bob), "1500") << "his confirm may still come";
    // The wait is over at exactly its length, not one second later. No timer scores the loss; the
    // next request that looks at the ladder does.
    ++now_;
    EXPECT_EQ(points_of(cy), "1500");
    EXPECT_EQ(points_of(bob), "1488") << "scored at another's look at the ladder";
    EXPECT_EQ(Confirm(bob, true)["s"], "1488") << "his late confirm changes nothing more";
    EXPECT_EQ(Challenge(bob)["ae"], "0") << "the notice was taken by the confirm";
    EXPECT_EQ(Confirm(bob, true)["s"], "1513") << "the challenge stands apart";

    // The loser starts again and challenges before the wait is over: the loss is scored at once, with the notice.
    meet(ann, bob);
    EXPECT_EQ(Confirm(ann, true)["s"], "1550");
    const auto notice = Challenge(bob);
    EXPECT_EQ(notice["ae"], "1");
    EXPECT_EQ(notice["s"], "1501");
    now_ += wait;
    EXPECT_EQ(points_of(bob), "1501") << "once";

    // A loser who confirms in time is scored as he says, and so is a winner who confirms second.
    meet(ann, bob);
    EXPECT_EQ(Confirm(bob, false)["s"], "1489");
    EXPECT_EQ(Confirm(ann, true)["s"], "1575");
    meet(ann, cy);
    // Both claim the win and both get 25 points: each is scored by his own word, and a confirm
    // that came in time is not turned into a loss when the wait runs out.
    EXPECT_EQ(Confirm(cy, true)["s"], "1525");
    EXPECT_EQ(Confirm(ann, true)["s"], "1600");
    now_ += wait;
    EXPECT_EQ(points_of(cy), "1525");
    EXPECT_EQ(points_of(ann), "1600");
}

TEST_F(Rankings, OpponentsAreNeighboursWhoGetHarderUpTheLadder) {
    const Player ann = SignIn("ann", "Ann");
    const auto value = [](const nlohmann::json& reply, const char* key) {
        return std::stod(reply.at(key).get<std::string>());
    };
    const auto first = Challenge(ann);
    nlohmann::json last;
    // Every pass has to challenge before the step confirms, since a confirm without an open match
    // scores nothing. Places count from 0, so the loop ends at the top, and last is then the
    // opponent whose defeat led there.
    for (int rank = Number(Confirm(ann, true), "mr"); rank > 0; rank = Number(Confirm(ann, true), "mr")) {
        ++now_;
        last = Challenge(ann);
        EXPECT_NE(last["nn"], "Ann");
        EXPECT_LE(std::abs(Number(last, "ro") - rank), 20);
    }
    EXPECT_GT(value(first, "asm1"), 2 * value(last, "asx1"));
    EXPECT_GT(value(first, "msm6"), 2 * value(last, "msx6"));
    EXPECT_LT(value(first, "ar6"), value(last, "ar6"));
}

}  // namespace
}  // namespace server
