/*
 * Draws quests from the tables and holds plays against them, always through the static state of
 * DB_Quest, which has room for one quest at a time. Hold writes that state directly, while
 * HeldQuestIsFrom reads back what GenerateQuest left in it, so the order of calls within a test
 * matters. The last test takes a quest from the stored profile through completion to its reset.
 */
#include "game/data/DB_PlayerGameData.h"
#include "game/data/DB_Quest.h"
#include "game/texts/TD.h"
#include "support/Game.h"

namespace {

// Sets the type and the required value alone. The reward and the flags keep what they had, which
// is enough for the condition and the text, the two things asked for after it.
void Hold(int type, int required) {
    DB_Quest::iQuestType = type;
    DB_Quest::iQuestRequiredValue = required;
}

// A single row has to allow the type, the required value and the reward together; a mix of two
// rows does not count.
bool HeldQuestIsFrom(const std::vector<DB_Quest::Row>& table) {
    // The range is half open, but its start counts even if the upper bound is not above it: a row
    // from 10 to below 10 still allows exactly 10.
    const auto within = [](int value, int from, int below) { return value == from || (value > from && value < below); };
    return std::ranges::any_of(table, [&](const DB_Quest::Row& row) {
        return row.type == DB_Quest::iQuestType &&
               within(DB_Quest::iQuestRequiredValue, row.required_from, row.required_below) &&
               within(DB_Quest::iQuestRewardValue, row.reward_from, row.reward_below);
    });
}

TEST(QuestTables, HarderQuestsComeWithBetterRecords) {
    constexpr int kDraws = 4000;
    Game game = AtMainMenu({.guest = true});
    // The records lie on both sides of each step: 200 gives easy quests alone and 201 the first
    // normal ones, 500 keeps that mix and 501 adds hard ones.
    for (const auto& [best, easy, normal, hard] :
         {std::tuple{200, 1.0, 0.0, 0.0}, {201, 0.75, 0.25, 0.0}, {500, 0.75, 0.25, 0.0}, {501, 0.65, 0.30, 0.05}}) {
        DB_PlayerGameData::Ins()->SetHIT_TOP(best);
        std::array<double, 3> shares{};
        for (int draw = 0; draw < kDraws; ++draw) {
            DB_Quest::GenerateQuest();
            const bool is_easy = HeldQuestIsFrom(DB_Quest::arQuestType_Easy);
            const bool is_normal = HeldQuestIsFrom(DB_Quest::arQuestType_Normal);
            ASSERT_TRUE(is_easy || is_normal || HeldQuestIsFrom(DB_Quest::arQuestType_Hard));
            // A quest that fits several tables counts for the easiest, as easy is asked before
            // normal.
            shares[is_easy ? 0 : is_normal ? 1 : 2] += 1.0 / kDraws;
        }
        EXPECT_NEAR(shares[0], easy, 0.03) << best;
        // The tolerance shrinks with the share: 0.25 allows 0.025 either way, and 0 allows
        // nothing, so one normal quest at a record of 200 fails the test.
        EXPECT_NEAR(shares[1], normal, normal / 10) << best;
        EXPECT_NEAR(shares[2], hard, hard / 4) << best;
    }
}

TEST(QuestTables, EachTypeHasItsConditionAndText) {
    Game game = AtMainMenu();
    // The play: 40 hits, a combo of 30, 20 coins, 10 seconds.
    for (const auto& [type, reached, exact] : {std::tuple{1, 40, false},
                                               {2, 40, true},
                                               {3, 30, false},
                                               {4, 30, true},
                                               {5, 20, false},
                                               {6, 20, false},
                                               {7, 10, false},
                                               {8, 10, true}}) {
        // For 40 hits, type 1 is tried with 39, 40 and 41 and achieves the first two, while the
        // exact type 2 achieves only 40.
        for (const auto& [required, achieved] :
             {std::pair{reached - 1, !exact}, {reached, true}, {reached + 1, false}}) {
            Hold(type, required);
            EXPECT_EQ(DB_Quest::CheckQuestAchieved_Die(40, 30, 20, 10), achieved) << type << ' ' << required;
        }
    }

    const TD& td = *TD::Ins();
    const std::string alive = td.QUEST_NEED_ALIVE + " ";
    const std::tuple<int, int, std::string> texts[] = {
        {1, 40, "40 " + td.HIT + " " + td.QUEST_NEED_MORE_THAN},
        {4, 30, "30 " + td.COMBO + " " + td.QUEST_NEED_EXACT_FINISH},
        {7, 45, alive + "45" + td.SECONDS + " " + td.QUEST_NEED_ALIVE_MORE_THAN},
        {7, 75, alive + "1" + td.MINUTE + " 15 " + td.SECONDS + " " + td.QUEST_NEED_ALIVE_MORE_THAN},
        {8, 120, alive + "2" + td.MINUTE + " " + td.QUEST_NEED_ALIVE_EAXCT},
        {6, 5, td.QUEST_WRONG_ERROR},
        {-1, -1, td.QUEST_WRONG_ERROR},
    };
    for (const auto& [type, required, text] : texts) {
        Hold(type, required);
        EXPECT_EQ(DB_Quest::GetQuestInfo(), text);
    }
}

TEST(QuestTables, AStoredQuestWaitsForItsRewardAndThenTheCountStartsOver) {
    Game game = AtMainMenu(
        {.profile = {
             {"QUEST_TYPE", 2}, {"QUEST_REQUIRED_VALUE", 80}, {"QUEST_REWARD_TYPE", 1}, {"QUEST_REWARD_VALUE", 22}}});
    EXPECT_TRUE(DB_Quest::isQuestExist);
    EXPECT_EQ(DB_Quest::QUEST_FOR_GENERATE_PLAY_COUNT(), 10);
    EXPECT_EQ(DB_Quest::QUEST_FOR_GENERATE_TOTAL_HIT(), 300);

    ASSERT_TRUE(DB_Quest::CheckQuestAchieved_Die(80, 0, 0, 0));
    EXPECT_THAT(game.EventNames("sound"), testing::ElementsAre("sound_quest/sound_monster_fusion_complete"));
    // A completed quest whose reward is still waiting must survive another draw, so the stored
    // reward stays 22.
    DB_Quest::GenerateQuest();
    EXPECT_EQ(game.ProfileInt("QUEST_REWARD_VALUE"), 22);
    EXPECT_TRUE(Prefs::GetBool(game.ProfileKey("QUEST_COMPLETE")));

    DB_Quest::ResetQuest();
    // Loading again proves that the reset reached the store and not just the memory. The fallback
    // of -1 below tells a stored 0 from a missing key.
    DB_Quest::LoadQuest();
    EXPECT_FALSE(DB_Quest::isQuestExist || DB_Quest::isQuestComplete);
    EXPECT_EQ(Prefs::GetInt("QUEST_FOR_GENERATE_PLAY_COUNT", -1), 0);
    EXPECT_EQ(Prefs::GetInt("QUEST_FOR_GENERATE_TOTAL_HIT", -1), 0);
}

}  // namespace
