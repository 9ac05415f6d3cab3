/*
 * Checks how the profile stores, repairs, counts and hands out fighters, bags, hits and places. A
 * collection is a string with one digit per item, where 0 means not owned; for a place the digit
 * is its grade plus one. Buying an item writes that string, sets the current choice and adjusts
 * the chance of something new, while RestoreObjects puts back the player's own choice after draws.
 */
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/data/DB_Sandbag.h"
#include "game/online/OS_Support.h"
#include "game/ui/UI_Controller.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

DB_PlayerGameData& Profile() { return *DB_PlayerGameData::Ins(); }

int GiftBoxSize(const Catalog::Lists& pools) { return static_cast<int>(pools.at(0).size()); }

std::string Stored(const Game& game, const char* key) { return Prefs::GetString(game.ProfileKey(key)); }

TEST(Inventory, DamagedValuesAreRepairedOnLoad) {
    // Unreadable digits become 0 and short strings are filled up to 255 digits, so 1x1 turns into
    // 101 and 252 zeros. The first item is owned even if nothing was stored. Indexes below or past
    // the catalog become 0, and the place digit 3 reads as grade 2.
    Game game = AtMainMenu({.profile = {{"COLLECTION_CHARACTER_01", ""},
                                        {"COLLECTION_SANDBAG_01", "1x1"},
                                        {"COLLECTION_PLACE_01", "3"},
                                        {"CURRENT_CHARACTER_INDEX", -4},
                                        {"CURRENT_SANDBAG_INDEX", DB_Sandbag::kCount},
                                        {"CURRENT_HIT_INDEX", 1000000},
                                        {"CURRENT_PLACE_INDEX", DB_Place::kCount},
                                        {"CURRENT_AURA_INDEX", 3001}}});
    EXPECT_EQ(Profile().COLLECTION_CHARACTER_01, "1" + std::string(254, '0'));
    EXPECT_EQ(Profile().COLLECTION_SANDBAG_01, "101" + std::string(252, '0'));
    EXPECT_EQ(Profile().GetPlaceUpgrade(0), 2);
    for (const int index : {Profile().CURRENT_CHARACTER_INDEX, Profile().CURRENT_SANDBAG_INDEX,
                            Profile().CURRENT_HIT_INDEX, Profile().CURRENT_PLACE_INDEX}) {
        EXPECT_EQ(index, 0);
    }
    EXPECT_EQ(Profile().getAura_Order_Index(), 2);
}

TEST(Inventory, ATestPastTheEndGrowsTheStoredCollectionEvenBeforeItIsLoaded) {
    Game game({.profile = {{"COLLECTION_CHARACTER_01", "1011"}}});
    // Stops short of the menu, so the profile has not been loaded when the first question is
    // asked. The account is set by hand because it forms part of the stored keys.
    game.Boot();
    OS_Support::GPGS_ID = "player-1_P";
    EXPECT_TRUE(Profile().IsAvailable_Character(3));
    EXPECT_FALSE(Profile().IsAvailable_Character(-1));
    EXPECT_FALSE(Profile().IsAvailable_Character(300));
    // Asking for item 300 stretched the string to 302 digits, the 4 stored ones and 298 zeros. The
    // new digits are 0, hence the answer no.
    EXPECT_EQ(Stored(game, "COLLECTION_CHARACTER_01"), "1011" + std::string(298, '0'));
}

TEST(Inventory, CountsItemsAndGrades) {
    Game game = AtMainMenu({.profile = {{"COLLECTION_CHARACTER_01", "11000000000001"},
                                        {"COLLECTION_HIT_01", "121"},
                                        {"COLLECTION_PLACE_01", "1804"}}});
    // Of the owned, fighter 1, hits 1 and 2 and places 1 and 3 are in the gift box.
    EXPECT_EQ(Profile().GetTotal_My_Character(), 3);
    EXPECT_EQ(Profile().GetTotal_Gacha_Available_Character(), GiftBoxSize(DB_Character::listIndex_Character_Gacha) - 1);
    EXPECT_EQ(Profile().GetTotal_My_Hit(), 2);
    EXPECT_EQ(Profile().GetTotal_Gacha_Available_Hit(), GiftBoxSize(DB_Hit::listIndex_Hit_Gacha) - 2);
    EXPECT_EQ(Profile().GetTotal_My_Sandbag(), 1);
    EXPECT_EQ(Profile().GetTotal_My_Place(), 3);
    EXPECT_EQ(Profile().GetTotal_Gacha_Available_Place(), GiftBoxSize(DB_Place::listIndex_Place_Gacha) - 2);
    // The digits 1, 8 and 4 are grades 0, 7 and 3, which add up to 10.
    EXPECT_THAT(Profile().GetTotalFamous_My(), ElementsAre(10, DB_Place::kCount * DB_Place::kTopGrade));

    Profile().SaveAvailable_Place(0, 1);
    // Grade 9 is out of range and is stored as 0, so place 3 is lost and has grade -1 when it is
    // chosen next.
    Profile().SaveAvailable_Place(3, 9);
    EXPECT_THAT(Stored(game, "COLLECTION_PLACE_01"), StartsWith("2800"));
    Profile().SetCurrentPlace_Index(3);
    EXPECT_EQ(Profile().CURRENT_PLACE_UPGRADE, -1);
}

TEST(Inventory, ANewItemIsStoredChosenAndReported) {
    Game game = AtMainMenu({.profile = {{"USER_COIN", 1000}, {"GACHA_MUST_NEW_RATE", 30}}});
    // The second argument marks a gift box draw. Without it no coins are taken here and the
    // purchase is reported as BUY_CHARACTER; the three draws below cost 600 together and are
    // reported as GACHA.
    Profile().BuyCharacter(5, false);
    EXPECT_EQ(Profile().COIN(), 1000);
    EXPECT_EQ(Profile().GACHA_MUST_NEW_RATE(), 0);
    Profile().BuySandbag(6, true);
    Profile().BuyHit(7, true);
    Profile().BuyPlace(2, true);
    EXPECT_FALSE(Profile().BuyAura(1, false));

    EXPECT_EQ(Profile().COIN(), 400);
    EXPECT_THAT(Stored(game, "COLLECTION_CHARACTER_01"), StartsWith("1000010"));
    EXPECT_THAT(Stored(game, "COLLECTION_PLACE_01"), StartsWith("1010"));
    EXPECT_EQ(game.ProfileInt("CURRENT_CHARACTER_INDEX"), 5);
    EXPECT_EQ(game.ProfileInt("CURRENT_SANDBAG_INDEX"), 6);
    EXPECT_EQ(game.ProfileInt("CURRENT_HIT_INDEX"), 7);
    EXPECT_EQ(Profile().CURRENT_PLACE_INDEX, 0) << "a drawn place does not change the shop's backdrop";
    EXPECT_THAT(game.EventNames("analytics"), ElementsAre("BUY_CHARACTER", "GACHA", "GACHA", "GACHA"));
}

TEST(Inventory, ARepeatKeepsTheGradeAndRaisesTheChanceOfSomethingNew) {
    Game game = AtMainMenu({.profile = {{"COLLECTION_PLACE_01", "15"}, {"GACHA_MUST_NEW_RATE", 96}}});
    // Each repeat adds 3 and the total stops at 100: 96 becomes 99, then 100 and not 102.
    for (const int rate : {99, 100}) {
        Profile().BuyPlace(1, false);
        EXPECT_EQ(Profile().GACHA_MUST_NEW_RATE(), rate);
    }
    EXPECT_EQ(Profile().GetPlaceUpgrade(1), 4);
    EXPECT_EQ(Profile().CURRENT_PLACE_INDEX, 0);
}

TEST(Inventory, ThePlayersOwnChoiceIsPutBackOnceAfterRepeatedDraws) {
    Game game = AtMainMenu(
        {.profile = {{"USER_COIN", 1000}, {"COLLECTION_SANDBAG_01", "11111"}, {"CURRENT_SANDBAG_INDEX", 1}}});
    Profile().BuySandbag(2, true);
    Profile().BuySandbag(3, true);
    EXPECT_EQ(Profile().CURRENT_SANDBAG_INDEX, 3);
    Profile().RestoreObjects();
    // The choice from before the first draw returns, not bag 2, which was current before the
    // second.
    EXPECT_EQ(Profile().CURRENT_SANDBAG_INDEX, 1);

    // A choice made by the player replaces the remembered one, so restoring again must not bring
    // back bag 1.
    UI_Controller::Ins()->UI_Style_Set_Select_Sandbag(4);
    Profile().RestoreObjects();
    EXPECT_EQ(Profile().CURRENT_SANDBAG_INDEX, 4);
}

TEST(Inventory, AChoiceMadeAfterARepeatedAttendanceFighterOutlastsTheShop) {
    Game game = AtMainMenu({.profile = {{"COLLECTION_CHARACTER_01", "11000000000001"}}});
    // Fighter 13 is already owned, so this is a repeat. If the choice from before it stayed
    // remembered, restoring would undo the selection of fighter 1 that follows.
    Profile().BuyCharacter(13, false);
    UI_Controller::Ins()->UI_Style_Set_Select_Character(1);
    Profile().RestoreObjects();
    EXPECT_EQ(Profile().CURRENT_CHARACTER_INDEX, 1);
}

}  // namespace
