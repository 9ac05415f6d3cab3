/*
 * Plays rounds with a bot or scripted key presses and checks where the next bag lands, how punched
 * bags leave and return, and how coins are dropped, taken and banked. A test usually starts from a
 * settled play, advances it by hit count, and reads the outcome from a fresh snapshot of the
 * track. The run object and the config values are shared state, so tests change them directly once
 * the game exists.
 */
#include <set>

#include "Track.h"
#include "game/gameplay/SC_PassionCoin.h"
#include "game/gameplay/SC_Sandbag_Next.h"

namespace {

int CoinsLying() { return std::ranges::count(OwnRun().arPassionCoinExist, 1); }

// Counts the node itself plus all its descendants, so a leaf gives 1 and a parent of two leaves
// gives 3.
int NodeCount(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += NodeCount(*child);
    return count;
}

}  // namespace

TEST(Bags, AppearWhereTheMarkerSaidAndNeverOnTheFighter) {
    Game game = SettledPlay();
    // A set sorts its elements, so slots 1 and 5 pass whichever of them is the current bag and
    // whichever the next. The extra parentheses keep the comma inside the braces from splitting
    // the macro's arguments.
    EXPECT_THAT((std::set{game.Track().bag, OwnRun().SANDBAG_POS_NEXT}), ElementsAre(1, 5));

    TrackBot bot(game);
    std::set<int> slots;
    for (int bag = 0; bag < 300; ++bag) {
        // The marker must be read before the punch: the bag it announces becomes the current one
        // when the hit count goes up.
        const float marked = OwnRun().CurrentMarker().GetNode().position.x;
        ASSERT_TRUE(OwnRun().CurrentMarker().IsActive());
        ASSERT_TRUE(bot.PlayUntil(game.Track().hits + 1));
        const TrackState track = game.Track();
        ASSERT_EQ(UNIT::OBJECT_POSITIONS.at(track.bag), marked);
        ASSERT_NE(track.bag, track.slot);
        if (bag > 0 && bag < 9) {
            EXPECT_LE(std::abs(track.bag - track.slot), 2) << "early bags stay near";
        }
        slots.insert(track.bag);
    }
    EXPECT_EQ(slots.size(), 7u);
}

TEST(Bags, FollowAPatternOnceItHasBegun) {
    Game game = SettledPlay();
    TrackBot bot(game, 0);
    // Each row is the start of a pattern, written as bag slot minus fighter slot. Mirrored forms
    // are not listed, because the check below also tries the negated offsets.
    const std::vector<std::vector<int>> kOpenings = {{-1, 1, -1, 1},   {-1, -1, 1, 1},   {-2, 2, -2, 2},
                                                     {-2, -1, 2, 1},   {-2, -2, -2, -2}, {-1, -2, -2, -2},
                                                     {-2, -1, -2, -1}, {-1, -2, -1, -2}};
    KeloConfig::NORMAL_MODE_START_EVERY_SANDBAG_POS_AND_PATTERN = 1000;  // no pattern starts by itself
    for (int round = 0; round < 40; ++round) {
        OwnRun().GeneratePatternSandbag();
        bot.PlayUntil(game.Track().hits + 1);
        std::vector<int> offsets, mirrored;
        for (int bag = 0; bag < 9; ++bag) {
            ASSERT_TRUE(bot.PlayUntil(game.Track().hits + 1));
            offsets.push_back(game.Track().bag - game.Track().slot);
            mirrored.push_back(-offsets.back());
        }
        const auto opens = [&](const std::vector<int>& opening) {
            const auto near_start = [&](const auto& run) {
                // A failed search returns the end, which is nine past the beginning and so fails
                // the comparison. A match at index 0 or 1 passes: offsets 2, -1, 1, -1, 1 contain
                // the first opening from index 1.
                return std::ranges::search(run, opening).begin() <= run.begin() + 1;
            };
            return near_start(offsets) || near_start(mirrored);
        };
        EXPECT_TRUE(std::ranges::any_of(kOpenings, opens)) << testing::PrintToString(offsets);
    }
}

class LongPlay : public testing::TestWithParam<int> {};

TEST_P(LongPlay, LandsAThousandHitsWithoutMakingObjects) {
    Game game = SettledPlay({.mode = GetParam()});
    TrackBot bot(game);
    ASSERT_TRUE(bot.PlayUntil(100));
    // Nodes made during the first 100 hits are accepted; the next 900 must not leave the tree any
    // larger.
    const int nodes = NodeCount(Scene::Root());
    ASSERT_TRUE(bot.PlayUntil(1000));
    EXPECT_LE(NodeCount(Scene::Root()), nodes);
    game.Wait(0.5);
    EXPECT_EQ(BagsInView().size(), GetParam() == kJabJab ? 6u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Play, LongPlay, testing::Values(SC_PlayController::PLAY_MODE_ORIGINAL, kJabJab));

TEST(Bags, OfEveryKindLeaveWhenPunchedAndComeBackWhole) {
    Game game = SettledPlay();
    // Passion drains with time, so the drain is switched off to keep the waits in this loop from
    // ending the play.
    Fighter().isPassionReduce = false;
    TrackBot bot(game, 0);
    for (int kind = 0; kind < DB_Sandbag::kCount; ++kind) {
        OwnRun().Sandbag_Gameobject_Change(kind, true);
        const SC_Sandbag& punched = *BagsInView().front();
        ASSERT_TRUE(bot.PlayUntil(game.Track().hits + 1));
        game.Frames(1);
        EXPECT_EQ(punched._animator->CurrentClip()->name, DB_Sandbag::ANIMATION_NAME_ACTION_2) << kind;
        game.Wait(0.7);
        ASSERT_EQ(BagsInView().size(), 1u) << kind;
        const Sprite& drawing = *BagsInView().front()->Sprite_Sandbag;
        EXPECT_EQ(drawing.color, kWhite) << kind;
        EXPECT_EQ(drawing.GetNode().position, Vec3{}) << kind;
    }
}

TEST(Bags, OnePutAwayWhileFadingDoesNotGoOnFading) {
    Game game = SettledPlay();
    BagsInView().front()->Hit_Transparency();
    game.Frames(1);
    OwnRun().DismissSandbagAndNextPosition();
    OwnRun().ShowBeforeSandbag();
    // If the old fade went on, it would hide the bag that was just shown again, and the count
    // would fall to 0.
    game.Wait(0.2);
    EXPECT_EQ(BagsInView().size(), 1u);
}

TEST(Marker, StaysAwayWhereThereIsNoNextSlotOrNoSuchStyle) {
    Game game = SettledPlay({.prefs = {{"SETTING_NEXT_POSITION_TYPE", 77}}, .mode = kJabJab});
    OwnRun().ShowNextPositionCurrent();
    EXPECT_FALSE(OwnRun().CurrentMarker().IsActive());
}

TEST(Coins, AreTakenByAStepMultipliedAndBankedAtTheDeath) {
    Game game = SettledPlay(
        {.profile = {{"USER_COIN", 100}, {"INFINITY_DOUBLE_COIN", 1}, {"INFINITY_OCTUPLE_COIN", 1}}, .bags = {6}});
    while (OwnRun().Generate_PassionCoin(false, 5)) {
    }
    EXPECT_THAT(OwnRun().arPassionCoinExist, ElementsAre(0, 1, 1, 1, 1, 1, 0));

    game.PressButtons("M", 0.3);
    // The step from slot 3 to 4 takes one coin. It counts 8, not 16, although both multipliers are
    // owned.
    EXPECT_EQ(game.Track().coins, 8);
    EXPECT_EQ(std::ranges::count(game.EventNames("sound"), "snake_jewel"), 4);
    EXPECT_FALSE(OwnRun().arPassionCoin[4]->IsActive());

    GiveUp(game);
    EXPECT_EQ(game.ProfileInt("USER_COIN"), 108);
    Retry(game);
    EXPECT_EQ(game.Track().coins, 0);
    EXPECT_EQ(CoinsLying(), 4) << "coins outlast a play";
    EXPECT_FALSE(OwnRun().Generate_PassionCoin(true, 2));
}

TEST(Coins, AreDroppedByALongRun) {
    Game game = SettledPlay({.profile = {{"USER_COIN", 100}}, .mode = kJabJab});
    // Coins outlast a play, so the row that expects none has to run first; after a drop at 125
    // hits the field would no longer be empty.
    for (const auto& [hits, coins] : {std::pair{124, 0}, {125, 1}}) {
        OwnRun().SetHIT(hits);
        GiveUp(game);
        EXPECT_EQ(CoinsLying(), coins) << hits;
        Retry(game);
    }
}
