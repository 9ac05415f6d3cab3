/*
 * Claims the daily attendance reward through its panel and compares the coins, diamonds,
 * characters and claimed-day count that the profile then holds. ATTENDANCE_DAY is the number of
 * rewards already claimed, so a test sets it to n to reach step n + 1. The steps repeat after
 * seven, while days 2 and 7 of the first week may carry specials from static settings. Claims go
 * through a double tap, so a reward paid twice would show in the sums.
 */
#include "game/data/DB_Character.h"
#include "game/rewards/Claims.h"
#include "game/rewards/UI_Attendance.h"

namespace {

// Of the types used here, 1 is coins, 2 diamonds and 3 a character. character_7 is thus an amount
// under type 2: (2, 200) means 200 diamonds, but (3, 14) means character 14.
void SetSpecials(int coins_2, int type_2, int character_2, int type_7, int character_7) {
    UI_Attendance::Attendance_Reward_Day_2_First = coins_2;
    UI_Attendance::Attendance_Reward_Day_2_First_Type = type_2;
    UI_Attendance::Attendance_Reward_Day_2_First_Value = character_2;
    UI_Attendance::Attendance_Reward_Day_7_First_Type = type_7;
    UI_Attendance::Attendance_Reward_Day_7_First_Value = character_7;
}

void OpenNextDay(Game& game) {
    // Both clocks must move: the server's decides whether the claim is due, and 23 hours is just
    // enough.
    PassTime(game, 23 * kHour);
    game.Click("menu.attendance");
}

int ClaimOpenPanel(Game& game) {
    // With a multiplying card there is no plain button. Without one, attendance.multiple wants an
    // ad or leads to the shop, so the plain button is looked for first.
    return Claim(game, game.FindButton("attendance.get") ? "attendance.get" : "attendance.multiple");
}

int ClaimAfter(Game& game, int days_claimed) {
    Profile().SetATTENDANCE_DAY(days_claimed);
    OpenNextDay(game);
    return ClaimOpenPanel(game);
}

TEST(Attendance, PaysSevenStepsAndStartsOver) {
    Game game = AtMainMenu();
    SetSpecials(150, 1, 1, 2, 200);
    const int diamonds = Profile().DIAMOND();
    for (const int coins : {100, 150, 200, 200, 250, 300, 0, 100}) {
        Profile().SetPLAYING_REWARD_GET_COUNT(5);
        OpenNextDay(game);
        EXPECT_EQ(ClaimOpenPanel(game), coins);
        // A step that pays coins clears the play reward count and schedules a reminder; the
        // diamonds of step 7 do neither.
        EXPECT_EQ(Profile().PLAYING_REWARD_GET_COUNT(), coins > 0 ? 0 : 5);
        EXPECT_EQ(std::ranges::count(game.EventNames("reminder"), "scheduled"), coins > 0 ? 1 : 0);
    }
    EXPECT_EQ(Profile().DIAMOND(), diamonds + 200);
    EXPECT_EQ(Profile().ATTENDANCE_DAY(), 8);
}

TEST(Attendance, OpensByItselfWhenDueAndRefusesAnEarlyClaim) {
    // The game's clock starts at noon on 2030-01-01, exactly 23 hours later, so the first reward
    // is due at the start.
    Game game({.profile = {{"ATTENDANCE_DATETIME_V1", "2029-12-31 13:00:00"}}});
    game.MakeVeteran();
    game.Click("title.start");
    EXPECT_EQ(Claim(game, "attendance.get"), 100);

    game.ShiftClock(24 * kHour);
    // The device believes a day has passed, but the server has seen 22 hours and a few seconds,
    // which leaves 59 minutes and some seconds to wait.
    game.ShiftServerClock(22 * kHour);
    game.Click("menu.attendance");
    EXPECT_EQ(ClaimOpenPanel(game), 0);
    EXPECT_THAT(TakePopups(game), StartsWith("NEXT REWARD IN:\n59:"));
    EXPECT_EQ(Profile().ATTENDANCE_DAY(), 1);
}

TEST(Attendance, CardsMultiplyOnlyThePlainCoins) {
    Game game = AtMainMenu({.profile = {{"INFINITY_OCTUPLE_COIN", 1}}});
    SetSpecials(500, 1, 1, 2, 200);
    const int diamonds = Profile().DIAMOND();
    EXPECT_EQ(ClaimAfter(game, 1), 500);
    // Eight claimed days lead to day 2 of the second week, where the special 500 no longer counts:
    // the plain 150 times 8 is 1200.
    EXPECT_EQ(ClaimAfter(game, 8), 150 * 8);
    EXPECT_EQ(ClaimAfter(game, 6), 0);
    EXPECT_EQ(Profile().DIAMOND(), diamonds + 200);

    // Added to the coins already there this would overflow an int; the balance has to stop at
    // INT_MAX.
    SetSpecials(INT_MAX, 1, 1, 2, 200);
    ClaimAfter(game, 1);
    EXPECT_EQ(Profile().COIN(), INT_MAX);
}

TEST(Attendance, TheFirstWeekGivesCharactersButOnlyThoseThatExist) {
    Game game = AtMainMenu();
    SetSpecials(301, 3, 13, 3, 14);
    for (const auto& [claimed, character] : {std::pair{1, 13}, {6, 14}}) {
        Profile().SetATTENDANCE_DAY(claimed);
        OpenNextDay(game);
        EXPECT_THAT(game.TextOf("special"), EndsWith(Words().CharacterName(character)));
        EXPECT_EQ(ClaimOpenPanel(game), 0);
        EXPECT_TRUE(Profile().IsAvailable_Character(character));
        EXPECT_EQ(Profile().CURRENT_CHARACTER_INDEX, character);
    }
    const int diamonds = Profile().DIAMOND();
    ClaimAfter(game, 13);
    EXPECT_EQ(Profile().DIAMOND(), diamonds + 200) << "the second week";

    // Neither index names a character, so both days fall back to the plain reward: 150 coins
    // rather than 301, and 200 diamonds on top of the 200 from day 14.
    SetSpecials(301, 3, -1, 3, DB_Character::kCount);
    EXPECT_EQ(ClaimAfter(game, 1), 150);
    Profile().SetATTENDANCE_DAY(6);
    OpenNextDay(game);
    EXPECT_FALSE(game.Shows(Words().STYLE_LIMITE_EDITION));
    ClaimOpenPanel(game);
    EXPECT_EQ(Profile().DIAMOND(), diamonds + 400);
}

// The count still rises from -3 to -2, so a damaged profile climbs back to valid days instead of
// being stuck.
TEST(Attendance, ANegativeCountPaysNothingButMovesOn) {
    Game game = AtMainMenu();
    EXPECT_EQ(ClaimAfter(game, -3), 0);
    EXPECT_EQ(TakePopups(game), "ERROR CODE : WRONG ATTENDANCE 1000");
    EXPECT_EQ(Profile().ATTENDANCE_DAY(), -2);
}

TEST(Attendance, DoublingTakesAnAdInTheFreeEdition) {
    Game game = AtMainMenu({.driver = kFreeEdition});
    OpenNextDay(game);
    EXPECT_EQ(game.TextOf("attendance.multiple"), "(Free) Get X2");
    EXPECT_EQ(ClaimByAd(game, "attendance.multiple"), 200);
}

TEST(Attendance, DoublingLeadsToTheShopInThePaidEdition) {
    Game game = AtMainMenu();
    OpenNextDay(game);
    game.Click("attendance.multiple");
    game.WaitFor("shop.gift");
    EXPECT_EQ(Profile().ATTENDANCE_DAY(), 0);
}

TEST(Attendance, ClosingHandsANewPlayerOn) {
    Game game = AtMainMenu({.prefs = {{"MANUAL_START_PLAY_REAL", 0}}, .profile = {{"USER_COIN", 200}}});
    KeloConfig::TUTORIAL_FLAG_V3 = KeloConfig::NEWBIE_TUTORIAL_END_PROCESS = 2;
    KeloConfig::TUTORIAL_JABJAB_MODE = 1;
    const auto close_after = [&](int plays) {
        Profile().SetPLAYING_TOTAL_COUNT_NORMAL(plays);
        game.Click("menu.attendance");
        game.Click("attendance.close");
        return TakePopups(game);
    };
    // Three plays lead nowhere, one play brings the guide a single time, and two plays lead to the
    // shop.
    EXPECT_EQ(close_after(3), "");
    EXPECT_THAT(close_after(1), StartsWith(Words().MANUAL_FINAL1));
    EXPECT_EQ(close_after(1), "");
    close_after(2);
    EXPECT_EQ(UI_Controller::Ins()->iMenu_Current, UI_Controller::MENU_SHOP);
}

// SAVE on the cloud-save reminder over it opens the settings, and the panel gives way. The shop that its close leads
// a new player to comes once the settings have closed, not over them, and not never.
TEST(Attendance, GivingWayHandsANewPlayerOnOnceNothingLiesOverTheScreens) {
    Game game = AtMainMenu({.profile = {{"USER_COIN", 200}, {"PLAYING_TOTAL_COUNT_NORMAL", 2}}});
    game.Click("menu.attendance");
    UI_Controller::Ins()->Statusbar_Show_Setting();
    game.WaitFor("settings.close");
    EXPECT_NE(UI_Controller::Ins()->iMenu_Current, UI_Controller::MENU_SHOP);
    game.Click("settings.close");
    game.WaitFor("shop.gift");
}

}  // namespace
