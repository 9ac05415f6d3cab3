/*
 * Checks the surroundings of the fighter: the decorations a grade shows, the floor marking of each
 * mode, costly objects dropped at a low frame rate, and a grade earned during play. The tests ask
 * the controller for a place and then count the active nodes of the manager it currently holds.
 */
#include "Track.h"
#include "game/data/DB_Place.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/PlaceManager.h"
#include "game/texts/TD.h"

namespace {

// Looks the manager up on each call, because setting another place can change which one the
// controller holds.
PlaceManager& Place() { return *PlaceController::Ins()->placeManager; }

int DecorationsShown() {
    return std::ranges::count_if(Place().arActiveObject, [](Node* node) { return node->IsActive(); });
}

}  // namespace

TEST(Place, ShowsExactlyTheDecorationsOfItsGrade) {
    Game game = AtMainMenu({.profile = {{"COLLECTION_PLACE_01", "3" + std::string(254, '0')}}});
    EXPECT_EQ(DecorationsShown(), 2);
    // The grade of 99 shows no more than the seven decorations there are, and showing an
    // opponent's place leaves the player's own grade at 2.
    PlaceController::Ins()->SetPlace(PlaceController::kOpponentCaller, 0, 99, true, false);
    EXPECT_EQ(DecorationsShown(), 7);
    EXPECT_EQ(Profile().CURRENT_PLACE_UPGRADE, 2);
    // The second argument is the place. -5 ends on the first place with its stored grade, and 500
    // on the last one in the table, which shows no decorations.
    PlaceController::Ins()->SetPlace(7, -5);
    EXPECT_EQ(DecorationsShown(), 2);
    PlaceController::Ins()->SetPlace(7, 500);
    EXPECT_EQ(Place().GetNode().name, DB_Place::arPlaceData.back().PLACE_PREFAB_NAME);
    EXPECT_EQ(DecorationsShown(), 0);
}

TEST(Place, UnderlinesThreeSlotsWhereTheFighterStandsStill) {
    Game game = AtMainMenu();
    for (int mode = 1; mode <= SC_PlayController::PLAY_MODE_MAX; ++mode) {
        SC_PlayController::Ins()->PLAY_MODE = mode;
        PlaceController::Ins()->SetPlace(1, 0);
        EXPECT_EQ(Place().Sprite_Underlind->frame->name.ends_with("_beside"), mode == kJabJab || mode == kAssault)
            << mode;
    }
}

TEST(Place, ShedsCostlyObjectsOnlyOnASlowDevice) {
    Game game = AtMainMenu();
    Node& costly = Place().GetNode().Child("costly");
    Place().arActiveObjectHighPerformance.emplace_back(costly);
    // Setting the place again and again at full speed must not add up to a reason for dropping the
    // object.
    for (int again = 0; again < 3; ++again) {
        PlaceController::Ins()->SetPlace(1, 0);
        game.Wait(0.3);
    }
    game.Wait(5);
    EXPECT_TRUE(costly.IsActive());

    game.SetSlowdown(2);
    PlaceController::Ins()->SetPlace(1, 0);
    game.Wait(5);
    EXPECT_FALSE(costly.IsActive());
}

TEST(Place, AGradeEarnedInPlayPaysShowsItsDecorationAndInvitesToTheShop) {
    Game game = SettledPlay({.profile = {{"USER_COIN", 150}, {"FIRST_GIFT_BOX", 0}}});
    TrackBot(game).PlayUntil(4);
    EXPECT_FALSE(DB_Place::isPlaceUpgradeable);
    TrackBot(game).PlayUntil(5);
    EXPECT_TRUE(DB_Place::isPlaceUpgradeable);
    game.Miss();
    game.Click("popup.ok");
    EXPECT_EQ(Profile().GetPlaceUpgrade(0), 1);
    // The balance rises from 150 to 220, a net gain of 70.
    EXPECT_EQ(Profile().COIN(), 220);
    EXPECT_EQ(DecorationsShown(), 1);
    EXPECT_THAT(BagsInView(), IsEmpty());

    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows(TD::Ins()->GACHA_OPEN_MANUAL); }, 3.5));
    EXPECT_EQ(BagsInView().size(), 1u);
    EXPECT_EQ(game.ProfileInt("FIRST_GIFT_BOX"), 1);
    EXPECT_EQ(Prefs::GetInt("FAMOUS_FIRST_UPGRADE"), 1);
    game.Wait(6);
    for (const Sprite* sprite : Place().arActiveObject[0]->GetAllInChildren<Sprite>()) {
        // The alpha is left out of the comparison, so a translucent part passes as long as its
        // tint is back to white.
        EXPECT_EQ(sprite->color.WithAlpha(1), kWhite);
    }
}
