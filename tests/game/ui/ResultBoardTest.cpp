/*
 * Drives the end-of-play board inside a running game and reads back the texts, buttons and sprites
 * on screen. A test starts a play, writes the profile values the board draws on, then brings the
 * board up by ending the play or by asking for a match result directly. The profile carries over
 * between showings within a test, so later expectations build on values set earlier.
 */
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "platform/Tweens.h"
#include "platform/Widgets.h"
#include "support/Game.h"

namespace {

using testing::IsSupersetOf;

UI_PlayEndBoard& Board() { return *UI_PlayEndBoard::Ins(); }

// Can be called again on the same game: the board then shows the profile as it stands at that
// call. The second of waiting lets the board come up before a test reads it.
void ShowBoard(Game& game) {
    Ui().DO_Playing_Die(1);
    game.Wait(1);
}

TEST(ResultBoard, MarksNewRecordsAndThanksForAGreatOne) {
    Game game = StartedPlay({.profile = {{"HIT_TOP", 100}, {"MAX_COMBO_TOP", 17}, {"GAME_REVIEW", 3}}});
    const Node& first = Board().tweenPosition_New_Record_Hit->GetNode();
    const Node& second = Board().tweenPosition_New_Record_MaxCombot->GetNode();
    ShowBoard(game);
    EXPECT_FALSE(game.Shows(Texts().NEW_RECORD));

    // The flag alone makes the record; the 17 shown is the best combo already stored by the setup.
    Profile().MAX_COMBO_TOP_NEW_RECORD = true;
    ShowBoard(game);
    EXPECT_EQ(game.TextOf("record"), "17");
    EXPECT_EQ(second.position.y, 1772) << "alone, it takes the upper path";
    EXPECT_FALSE(game.FindButton("end.thumb-up"));
    EXPECT_FALSE(game.FindButton("status.new-rank"));

    // With both records up, the hits take the upper path and the combo's mark ends below them.
    Profile().SetHIT_TOP(101);
    Profile().HIT_TOP_NEW_RECORD = true;
    ShowBoard(game);
    EXPECT_EQ(game.TextOf("record"), "101");
    EXPECT_GT(first.position.y, second.position.y);
    EXPECT_TRUE(game.FindButton("status.new-rank"));
    game.Click("end.thumb-up");
    EXPECT_EQ(game.TextOf("message"), Texts().PLEASE_RATING_FOR_ME_P2);
    game.Wait(10);
    EXPECT_FALSE(game.FindButton("status.new-rank"));
}

TEST(ResultBoard, GivesTheHundredHitsATimeOnlyWhenTheyAreDone) {
    Game game = StartedPlay({.profile = {{"HIT_TOP", 100}}, .mode = 4});
    ShowBoard(game);
    EXPECT_THAT(game.Texts(), IsSupersetOf({"TARGET HITS", "100", "FAILED", "-"}));

    // Until this flag is set the result reads FAILED and the time is a dash.
    Profile().MODE_100_HIT_COMPLETE = true;
    Profile().SetMAX_PLAYTIME_CURRENT(31.4f);
    Profile().SetMODE_100_PLAYTIME_FAST_TOP(28);
    ShowBoard(game);
    EXPECT_THAT(game.Texts(), IsSupersetOf({"TIME", "31.4\"", "28\""}));
}

TEST(ResultBoard, ShowsTheStandingAfterAMatch) {
    Game game = StartedPlay();
    ShowBoard(game);
    auto& profile = Profile();
    // The points are 1500 plus the change, so -12 must read 1488(-12) and 25 must read 1525(+25).
    const auto show = [&](int type, int loser, int tier, int grade, int change) {
        profile.SetCHAMPS_TIER(tier);
        profile.SetCHAMPS_TIER_GRADE(grade);
        profile.SetCHAMPS_LADDER_POINT(1500 + change);
        profile.CHAMPS_LADDER_POINT_DIFF = change;
        Board().ShowEndScore_Champs(type, loser, -1);
        return game.Texts();
    };

    EXPECT_THAT(show(2, 1, 0, 6, -12), IsSupersetOf<std::string>({Texts().CHAMPS_TIER_BRONZE + " Ⅰ", "1488(-12)"}));
    // The sprite's tier number is one above the stored tier: tier 0, grade 6 gives 1_6.
    EXPECT_EQ(Board().Sprite_Champs_Tier_Icon->SpriteName(), "rank_tier_1_6");
    EXPECT_TRUE(Board().Obj_Champs_Lose->IsShown());
    EXPECT_FALSE(game.Shows(Texts().CHAMPS_WINNING_STREAK));

    // The win is counted on top of this value, so 3 becomes the 4 that is shown and stored.
    profile.TOTAL_CHAMPS_WINNING_STREAK_BEFORE_WIN_CHECK = 3;
    EXPECT_THAT(show(3, 2, 4, 3, 25), IsSupersetOf<std::string>({Texts().CHAMPS_TIER_GOLD + " Ⅲ", "1525(+25)", "4"}));
    EXPECT_EQ(game.ProfileInt("CHAMPS_WINNING_STREAK"), 4);
    EXPECT_FALSE(Board().Obj_Champs_Lose->IsShown());

    // A match of type 4 is worded as friendly and leaves the points out, though the profile still
    // holds 1525.
    EXPECT_THAT(show(4, 2, 4, 3, 25), testing::Contains(Texts().CHAMPS_FRIENDLY));
    EXPECT_FALSE(game.Shows("1525"));
    EXPECT_EQ(game.ProfileInt("CHAMPS_WINNING_STREAK"), 4);
}

}  // namespace
