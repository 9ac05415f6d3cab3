/*
 * Checks three rewards around the result board: daily hit targets, the normal quest and the box
 * that fills with play time. Most tests end a play with EndPlay, open a reward from the board and
 * measure the coins it brings. Quest and box state lives in static fields of DB_Quest and
 * KeloConfig, which the tests overwrite after the game has started to skip the waiting and the
 * chance. Cards, ads and the edition decide by how much a reward is multiplied and which buttons
 * are offered.
 */
#include "game/data/DB_Quest.h"
#include "game/data/Goal.h"
#include "game/rewards/Claims.h"
#include "game/rewards/UI_DailyQuest.h"
#include "game/rewards/UI_PlayTimeRewardBox.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/ui/UI_PlayEndBoard.h"

namespace {

// At the top grade, so that no grade-up pays in between.
const PrefValues::value_type kFamousGym{"COLLECTION_PLACE_01", "8"};

void EndPlay(Game& game) {
    game.Click("play.give-up");
    game.WaitFor("end.leave");
    game.Wait(3);
}

TEST(DailyQuests, ANewBestCompletesTargetsThatPayOnce) {
    Game game = StartedPlay({.profile = {{"HIT_TOP", 2}, kFamousGym}});
    // Ten hits beat the stored best of 2 and reach two targets of the basic ladder, worth 10 coins
    // each. The double button pays 40 for them without an ad here, after which the plain one has
    // nothing left to give.
    game.ScoreHits(10, 0.5);
    EndPlay(game);
    game.Click("end.daily");
    EXPECT_EQ(game.TextOf("unpaid"), "20");
    EXPECT_EQ(Claim(game, "daily.double"), 40);
    EXPECT_EQ(Claim(game, "daily.get"), 0);
    EXPECT_EQ(game.ProfileInt("DQ_RECEIVE_LEVEL_BRAKKO"), 2);
    game.Click("daily.close");

    // The targets newly reached with 70 hits are worth 30, which the fourfold card makes 120; the
    // two paid before are not counted again.
    UI_Controller::Ins()->uiDailyQuest->CheckDailyQuestComplete(1, 70);
    Profile().SetINFINITY_QUADRUPLE_COIN(1);
    game.Click("end.daily");
    EXPECT_FALSE(game.FindButton("daily.double"));
    EXPECT_EQ(Claim(game, "daily.multiple"), 120);
}

TEST(DailyQuests, EachModeHasItsOwnLadder) {
    Game game = AtMainMenu();
    // The order of the rows matters, because completed targets add up within a mode: the 100 for
    // 500 hits still contains the 10 from the row before.
    for (const auto& [mode, hits, coins] :
         {std::tuple{1, 9, 10}, {1, 500, 100}, {2, 9, 0}, {2, 150, 30}, {3, 140, 70}, {4, 100, 0}}) {
        UI_Controller::Ins()->uiDailyQuest->CheckDailyQuestComplete(mode, hits);
        EXPECT_EQ(UI_DailyQuest::CalculateTotalRewardCoin(mode), coins) << mode << ", " << hits;
    }
    // Levels outside the ladder are brought back into its range, so the sum is that of the whole
    // ladder and no more.
    Profile().SetPrefInt("COMPLETE_LEVEL_BRAKKO", 99);
    Profile().SetPrefInt("DQ_RECEIVE_LEVEL_BRAKKO", -5);
    EXPECT_EQ(UI_DailyQuest::CalculateTotalRewardCoin(1), 100) << "a damaged store";
}

TEST(DailyQuests, AModeWithoutQuestsShowsTheBasicLadderAndPaysNothing) {
    // The profile holds three completed and unpaid levels of the basic ladder. Mode 4 shows that
    // ladder from its first target and must not pay those levels out.
    Game game = StartedPlay({.profile = {{"COMPLETE_LEVEL_BRAKKO", 3}, kFamousGym}, .mode = 4});
    EndPlay(game);
    game.Click("end.daily");
    EXPECT_EQ(game.TextOf("target"), "MAX HITS 3");
    EXPECT_EQ(Claim(game, "daily.get"), 0);
}

// On the result board of a play that has achieved a quest worth 15 coins.
Game WithQuestAchieved(const DriverOptions& driver = {}) {
    // The switch has to be on before the play starts. The quest's goal is set only afterwards,
    // replacing whatever the start has put there, so that two hits achieve it.
    KeloConfig::FLAG_NORMAL_QUEST_ON = true;
    Game game = StartedPlay({.driver = driver, .profile = {kFamousGym}});
    DB_Quest::iQuestType = Goal::kHits;
    DB_Quest::iQuestRequiredValue = 2;
    DB_Quest::iQuestRewardValue = 15;
    game.ScoreHits(2);
    EndPlay(game);
    return game;
}

TEST(NormalQuest, StaysAwayUnlessSwitchedOn) {
    Game game = StartedPlay();
    EXPECT_FALSE(game.FindButton("play.quest"));
    EndPlay(game);
    EXPECT_FALSE(game.FindButton("end.quest") || game.FindButton("end.quest-reward"));
}

TEST(NormalQuest, IsPaidOnceAndReturnsAfterFivePlays) {
    Game game = WithQuestAchieved();
    // The achieved quest takes the place of the daily button on the board.
    EXPECT_FALSE(game.FindButton("end.daily"));
    UI_Quest_Normal::Ins()->ShowQuest_NormalInfo();
    EXPECT_THAT(TakePopups(game), testing::ContainsRegex(": 15 Coins\n.*: 30 Coins$"));

    Profile().SetINFINITY_QUADRUPLE_COIN(1);
    game.Click("end.quest-reward");
    EXPECT_EQ(Claim(game, "quest.get"), 60);
    EXPECT_FALSE(game.FindButton("end.quest-reward"));

    // Four plays of five alone would fill 0.8 of the gauge; at 0.9 the hits are seen to count as
    // well. The fifth play makes the next call create a quest.
    DB_Quest::SetQUEST_FOR_GENERATE_PLAY_COUNT(4);
    DB_Quest::SetQUEST_FOR_GENERATE_TOTAL_HIT(500);
    UI_Quest_Normal::Ins()->Show_GenerateQuestNormal();
    EXPECT_EQ(game.TextOf("quest"), Words().QUEST_CREATING_NOW);
    EXPECT_FLOAT_EQ(UI_Quest_Normal::Ins()->spritePlayingQuestInfoGauge->fill_amount, 0.9f);
    DB_Quest::SetQUEST_FOR_GENERATE_PLAY_COUNT(5);
    UI_Quest_Normal::Ins()->Show_GenerateQuestNormal();
    EXPECT_TRUE(DB_Quest::isQuestExist);
    EXPECT_EQ(game.TextOf("quest"), DB_Quest::GetQuestInfo());
}

TEST(NormalQuest, ItsLineFollowsTheLanguageDuringAPlay) {
    KeloConfig::FLAG_NORMAL_QUEST_ON = true;
    Game game = StartedPlay();
    const std::string english = game.TextOf("quest");
    // The switch alone has to redraw the line, both with a quest and, further down, while none
    // exists.
    TD::Ins()->ResetLanguage(TD::KOR, false);
    EXPECT_NE(game.TextOf("quest"), english);
    EXPECT_EQ(game.TextOf("quest"), DB_Quest::GetQuestInfo());

    DB_Quest::ResetQuest();
    TD::Ins()->ResetLanguage(TD::ENG, false);
    EXPECT_EQ(game.TextOf("quest"), Words().QUEST_CREATING_NOW);
}

TEST(NormalQuest, AnAdDoublesIt) {
    Game game = WithQuestAchieved(kFreeEdition);
    game.Click("end.quest-reward");
    EXPECT_EQ(ClaimByAd(game, "quest.double"), 30);
    // Payment ends the completed state, so the quest cannot be claimed a second time.
    EXPECT_FALSE(DB_Quest::isQuestComplete || game.FindButton("quest.get"));
}

TEST(NormalQuest, ThePaidEditionOffersTheShopAndClosesTheBoard) {
    Game game = WithQuestAchieved();
    game.Click("end.quest-reward");
    EXPECT_FALSE(game.FindButton("quest.diamonds"));
    game.Click("quest.double");
    game.WaitFor("shop.gift");
    // The reward is still waiting: the way to the shop closes the panel without paying.
    EXPECT_TRUE(DB_Quest::isQuestComplete);
    EXPECT_FALSE(UI_Quest_Normal::Ins()->objQuestRewardGet_Normal->IsActive());
}

UI_PlayTimeRewardBox& PlayTimeBox() { return *UI_Controller::Ins()->uiPlayEndPanel->uiPlayTimeRewardBox; }

Game OnResultBoard(const DriverOptions& driver = {}) {
    Game game = StartedPlay({.driver = driver, .profile = {kFamousGym}});
    EndPlay(game);
    return game;
}

TEST(PlayTimeBox, OpensOnlyWhenFullAndFiveTimesADay) {
    Game game = OnResultBoard();
    // The box is full at 180 seconds, and a hundredth less must still be refused.
    KeloConfig::fDelayPlayTimeReward = 179.99f;
    game.Click("end.play-time");
    EXPECT_TRUE(game.Shows(Words().PLAYTIME_REWARD_BOX_INFO));
    EXPECT_FALSE(game.FindButton("play-time.get"));

    for (int opened = 1; opened <= 5; ++opened) {
        // Taking the coins empties the box, so it is filled by hand for each turn.
        KeloConfig::fDelayPlayTimeReward = 180;
        game.Click("end.play-time");
        EXPECT_TRUE(game.FindButton("play-time.shop"));
        EXPECT_THAT(Claim(game, "play-time.get"), AllOf(Ge(1), Le(5)));
        EXPECT_EQ(game.TextOf("boxes opened"), std::to_string(opened) + "/5");
    }
    KeloConfig::fDelayPlayTimeReward = 180;
    game.Click("end.play-time");
    EXPECT_EQ(TakePopups(game), Words().PLAYING_REWARD_ALREADY_GOT_ALL);
}

TEST(PlayTimeBox, PaysByAdOrCardAndOnlyForAFullBox) {
    Game game = OnResultBoard(kFreeEdition);
    KeloConfig::fDelayPlayTimeReward = 180;
    game.Click("end.play-time");
    EXPECT_EQ(ClaimByAd(game, "play-time.double"), 20);

    // Type 1 is the plain claim and type 2 the doubled one. The second call finds an empty box and
    // must add nothing. The limit of five a day does not apply to these direct calls.
    const auto payout = [](int type) {
        const int before = Profile().COIN();
        KeloConfig::fDelayPlayTimeReward = 180;
        PlayTimeBox().ProcessReceivingCoin(type);
        PlayTimeBox().ProcessReceivingCoin(type);
        return Profile().COIN() - before;
    };
    Profile().SetINFINITY_DOUBLE_COIN(1);
    // Cards multiply a fixed 5 instead of a random amount: 5 * 2 = 10, 5 * 4 = 20 and 5 * 8 = 40.
    // The doubled claim gives 20 with the twofold card, as the ad does without one.
    EXPECT_EQ(payout(1), 10);
    EXPECT_EQ(payout(2), 20);
    Profile().SetINFINITY_QUADRUPLE_COIN(1);
    EXPECT_EQ(payout(1), 20);
    Profile().SetINFINITY_OCTUPLE_COIN(1);
    EXPECT_EQ(payout(2), 40);
    KeloConfig::PLAYTIME_REWARD_COIN_MULTIPLE = INT_MAX;
    payout(1);
    EXPECT_EQ(Profile().COIN(), INT_MAX);
}

TEST(PlayTimeBox, CopesWithAnyServerSettings) {
    Game game = OnResultBoard();
    // The bar is 75 wide when full and never narrower than 5: 150 of 180 seconds give 62.5, cut to
    // 62. Levels above the cooltime stop at 75, and a cooltime of zero or less counts as full, so
    // nothing is divided by it.
    for (const auto& [level, cooltime, width] :
         {std::tuple{0.0f, 180, 5}, {150, 180, 62}, {400, 180, 75}, {0, 0, 75}, {9, -1, 75}, {6e9f, 1, 75}}) {
        KeloConfig::fDelayPlayTimeReward = level;
        KeloConfig::PLAYTIME_REWARD_COOLTIME = cooltime;
        PlayTimeBox().Refresh();
        EXPECT_EQ(PlayTimeBox().Sprite_Gauge_Bar->size.x, width) << level << " of " << cooltime;
    }

    KeloConfig::PLAYTIME_REWARD_COOLTIME = 0;
    // With a cooltime of 0 the box is full again at once, and a maximum of 1 leaves a single
    // possible amount, so 40 calls bring exactly 40 coins.
    KeloConfig::PLAYTIME_REWARD_COIN_MAX = 1;
    const int coins = Profile().COIN();
    for (int i = 0; i < 40; ++i) PlayTimeBox().ProcessReceivingCoin(1);
    EXPECT_EQ(Profile().COIN(), coins + 40);
}

}  // namespace
