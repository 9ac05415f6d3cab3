/*
 * Follows the player's profile between its held values and the preferences, where keys begin with
 * the account's id. The tests cover starting grants, records and coin totals, repair of stored
 * values, change of account, reminders at the start, and the move of a guest's progress into an
 * account. Several of them write preferences directly, behind the profile's back, so whether a
 * value is written before or after the profile loads decides what a test proves. Others stop at
 * boot or snapshot all preferences to show that a setter compared correctly or wrote nothing.
 */
#include "game/collection/UIManualShopBenefit.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/data/DB_Quest.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"
#include "support/Game.h"

namespace {

using testing::IsEmpty;
using testing::StartsWith;

// The date that takes the place of one that cannot be read.
constexpr const char* kEpoch = "1970-01-01 00:00:00";

DB_PlayerGameData& Profile() { return *DB_PlayerGameData::Ins(); }

// Writes values under a guest's keys, as if someone had played without signing in. The default
// prefix is the paid edition's; tests of the free edition pass GUEST_ID.
void StoreForGuest(const PrefValues& values, const std::string& guest = "GUEST_ID_P") {
    for (const auto& [key, value] : values) Prefs::Set(guest + key, value);
}

TEST(Profile, ThePaidEditionStartsWithGrantsAndPerks) {
    // A stored 0 must not take the perk away, as the paid edition still reads it as 1.
    Game game = AtMainMenu({.profile = {{"INFINITY_AD_FREE", 0}}});
    EXPECT_EQ(Prefs::GetInt("player-1_PUSER_COIN"), 200);
    EXPECT_EQ(Prefs::GetInt("player-1_PUSER_DIAMOND"), 400);
    EXPECT_EQ(Prefs::GetString("player-1_PCOLLECTION_AURA_01"), "1" + std::string(254, '0'));
    EXPECT_EQ(game.ProfileInt("GAME_RUN_COUNT"), 1);
    // The 200 coins of the starting grant are not counted as earned.
    EXPECT_EQ(Profile().COIN_CUMULATIVE(), 0);
    EXPECT_EQ(Profile().INFINITY_AD_FREE(), 1);
    EXPECT_EQ(Profile().INFINITY_TRAINER(), 1);
}

TEST(Profile, TheFreeEditionStartsWithNothing) {
    Game game = AtMainMenu({.driver = {.edition = Edition::kFree}, .guest = true});
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("GUEST_IDUSER_COIN", -1), 0);
    EXPECT_EQ(Profile().DIAMOND(), 0);
    EXPECT_EQ(Profile().INFINITY_AD_FREE(), 0);
    EXPECT_EQ(Profile().CHAMPS_COIN(), 3);
    EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), 1500);
    // A lower time is better here, so the starting value is large enough for a first real time to
    // beat it.
    EXPECT_EQ(Profile().MODE_100_PLAYTIME_FAST_TOP(), 999999.0f);

    const int64_t refill_clock = Profile().CHAMPS_COIN_COOLTIME();
    game.Wait(3);
    EXPECT_EQ(Profile().CHAMPS_COIN_COOLTIME(), refill_clock);
}

TEST(Profile, OnlyGainsCountTowardsAllCoinsEver) {
    Game game = AtMainMenu({.profile = {{"USER_COIN", 100}, {"USER_COIN_CUMULATIVE", 960}}});
    // The gain of 50 lifts the total from 960 to 1010 and so past the achievement's 1000. The
    // later drop from 150 to 137 lowers the balance only.
    Profile().SetCOIN(150);
    EXPECT_THAT(game.EventNames("achievement"), testing::Contains("total_coins_1000"));
    Profile().SetCOIN(137);
    EXPECT_EQ(game.ProfileInt("USER_COIN"), 137);
    EXPECT_EQ(game.ProfileInt("USER_COIN_CUMULATIVE"), 1010);
    EXPECT_TRUE(game.Shows("137"));
}

TEST(Profile, AWriteBeforeTheFirstReadComparesWithTheStore) {
    Game game({.profile = {{"USER_COIN", 300},
                           {"HIT_TOP", 150},
                           {"MAX_COMBO_TOP", 40},
                           {"MAX_PLAYTIME_TOP", 60.0f},
                           {"MODE_JABJAB_HIT_TOP_V3", 70},
                           {"MODE_ASSULT_HIT_TOP_V3", 80},
                           {"MODE_100_PLAYTIME_FAST_TOP_V3", 45.5f}}});
    // Only boots, so nothing has been read when the setters run. Comparing with an unread 0 would
    // count 310 coins as gained instead of 10, and would let the weaker records replace the stored
    // ones.
    game.Boot();
    OS_Support::GPGS_ID = "player-1_P";
    Profile().SetCOIN(310);
    Profile().SetHIT_TOP(120);
    Profile().SetMAX_COMBO_TOP(5);
    Profile().SetMAX_PLAYTIME_TOP(5);
    Profile().SetMODE_JABJAB_HIT_TOP(5);
    Profile().SetMODE_ASSULT_HIT_TOP(5);
    // For the fastest time the larger number is the worse one, so 90 must not replace 45.5.
    Profile().SetMODE_100_PLAYTIME_FAST_TOP(90);

    EXPECT_EQ(Profile().COIN_CUMULATIVE(), 10);
    EXPECT_EQ(Profile().HIT_TOP(), 150);
    EXPECT_EQ(Profile().MAX_COMBO_TOP(), 40);
    EXPECT_EQ(Profile().MAX_PLAYTIME_TOP(), 60);
    EXPECT_EQ(Profile().MODE_JABJAB_HIT_TOP(), 70);
    EXPECT_EQ(Profile().MODE_ASSULT_HIT_TOP(), 80);
    EXPECT_EQ(Profile().MODE_100_PLAYTIME_FAST_TOP(), 45.5f);
}

TEST(Profile, PracticePlaysSetOnlyJabJabAndAssaultRecords) {
    Game game = AtMainMenu({.guest = true});
    int value = 100;
    for (const auto& [mode, newbie_code] : {std::pair{100, 0}, {99, 0}, {1, 10}}) {
        SC_PlayController::Ins()->PLAY_MODE = mode;
        SC_PlayController::Ins()->PLAY_MODE_NEWBIE_NEED_HIT_CODE = newbie_code;
        // Rises each round, so the two records that may change always receive a new best.
        ++value;
        const PrefValues before = Prefs::All();
        // The list needs member functions of one type. The playtime setters are called separately
        // below.
        for (const auto set : {&DB_PlayerGameData::SetSCORE_TOP, &DB_PlayerGameData::SetSCORE_CURRENT,
                               &DB_PlayerGameData::SetHIT_TOP, &DB_PlayerGameData::SetHIT_CURRENT,
                               &DB_PlayerGameData::SetMAX_COMBO_TOP, &DB_PlayerGameData::SetMAX_COMBO_CURRENT,
                               &DB_PlayerGameData::SetTOTAL_HIT, &DB_PlayerGameData::SetPLAYING_TOTAL_COUNT_NORMAL}) {
            (Profile().*set)(value);
        }
        Profile().SetMAX_PLAYTIME_TOP(30);
        Profile().SetMAX_PLAYTIME_CURRENT(30);
        Profile().SetMODE_100_PLAYTIME_FAST_TOP(30);
        EXPECT_EQ(Prefs::All(), before) << mode;

        // Comes after the comparison because these two do write during practice.
        Profile().SetMODE_JABJAB_HIT_TOP(value);
        Profile().SetMODE_ASSULT_HIT_TOP(value);
        EXPECT_EQ(game.ProfileInt("MODE_JABJAB_HIT_TOP_V3"), value);
        EXPECT_EQ(game.ProfileInt("MODE_ASSULT_HIT_TOP_V3"), value);
    }
}

TEST(Profile, ANewBestIsSubmittedUnlessItIsBeingRestored) {
    Game game = AtMainMenu();
    Profile().SetHIT_TOP(50);
    // With the flag off a better record is kept but not sent, which is what restoring saved
    // progress needs.
    Profile().isHitTopPutRankingAvailable = false;
    Profile().SetHIT_TOP(60);
    EXPECT_THAT(game.Events(), IsEmpty());

    Profile().isHitTopPutRankingAvailable = true;
    // Has to beat the 60 just set, or it would be no new best. The submitted score is noted a
    // little later, hence the wait.
    Profile().SetHIT_TOP(61);
    EXPECT_EQ(game.EventNames("leaderboard").size(), 1u);
    EXPECT_TRUE(game.WaitUntil([] { return Profile().GetPrefFloat("SERVER_BEFORE_SCORE_V31", 0) == 61; }));
}

TEST(Profile, WritesAreRoundedOrLimited) {
    Game game = AtMainMenu({.guest = true});
    // Times are kept to two decimals, and an exact half goes to the even digit: 20.125 becomes
    // 20.12 and 20.375 becomes 20.38. Both are exact in binary, so they are true halves. The times
    // never fall from row to row, since a shorter one would not replace the record.
    for (const auto& [played, stored] :
         {std::pair{12.3456f, 12.35f}, {12.351f, 12.35f}, {20.125f, 20.12f}, {20.375f, 20.38f}}) {
        Profile().SetMAX_PLAYTIME_TOP(played);
        EXPECT_EQ(Prefs::GetFloat(game.ProfileKey("MAX_PLAYTIME_TOP")), stored);
    }
    Profile().SetCHAMPS_LADDER_POINT(-20);
    EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), 0);
}

TEST(Profile, AnImpossibleDateIsRepairedByTheReadThatLoadsIt) {
    Game game = AtMainMenu();
    const std::string key = game.ProfileKey("ATTENDANCE_DATETIME_V1");
    for (const char* stored : {"0000-00-00 00:00:00", ""}) {
        Prefs::SetString(key, stored);
        Profile().ForceGet_AttendanceDatetime();
        EXPECT_EQ(Profile().ATTENDANCE_DATETIME(), kEpoch);
        EXPECT_EQ(Prefs::GetString(key), kEpoch);
    }
    Prefs::SetString(key, "2029-12-31 08:00:00");
    // The held date is still returned although the store has a newer one; only the forced read
    // fetches it.
    EXPECT_EQ(Profile().ATTENDANCE_DATETIME(), kEpoch);
    Profile().ForceGet_AttendanceDatetime();
    EXPECT_EQ(Profile().ATTENDANCE_DATETIME(), "2029-12-31 08:00:00");
}

TEST(Profile, AnotherAccountSeesNothingOfTheLast) {
    Game game = AtMainMenu({.profile = {{"USER_COIN", 900}, {"COLLECTION_HIT_01", "111"}, {"CURRENT_HIT_INDEX", 2}}});
    DB_Quest::GenerateQuest();
    Prefs::SetInt("otherHIT_TOP", 7);

    // Changing the id is all it takes: the next access to the profile drops the held values and
    // loads those of the new account.
    OS_Support::GPGS_ID = "other";
    EXPECT_EQ(Profile().CURRENT_HIT_INDEX, 0);
    EXPECT_THAT(Profile().COLLECTION_HIT_01, StartsWith("100"));
    EXPECT_EQ(Profile().HIT_TOP(), 7);
    EXPECT_FALSE(DB_Quest::isQuestExist);
    Profile().SetCOIN(Profile().COIN() + 1);
    // The new account begins with its own grant of 200, and the coin added makes 201. The first
    // account's 900 stay untouched.
    EXPECT_EQ(Prefs::GetInt("otherUSER_COIN"), 201);
    EXPECT_EQ(game.ProfileInt("USER_COIN"), 900);
}

TEST(Profile, TheDeveloperResetLeavesTheHeldCollections) {
    Game game =
        AtMainMenu({.profile = {{"INFINITY_DOUBLE_COIN", 1}, {"COLLECTION_HIT_01", "111"}, {"CURRENT_HIT_INDEX", 2}}});
    Profile().ResetPlayerData();
    EXPECT_EQ(Profile().COIN() + Profile().DIAMOND() + Profile().CHAMPS_COIN() + Profile().INFINITY_DOUBLE_COIN(), 0);
    EXPECT_EQ(Profile().CURRENT_HIT_INDEX, 0);
    // The held string keeps all three hits while the stored one is back to the first. The two
    // therefore differ after a reset until the collection is loaded again.
    EXPECT_THAT(Profile().COLLECTION_HIT_01, StartsWith("111"));
    EXPECT_THAT(Prefs::GetString(game.ProfileKey("COLLECTION_HIT_01")), StartsWith("100"));
}

TEST(StartReminders, TheCloudSaveIsMentionedOnSomeStarts) {
    struct Case {
        int starts, best, newbie_stage;
        bool from_guest, reminded;
    };
    // Several rows differ in one field to show what decides. At start 2, stage 3 is reminded and
    // stage 2 is not; from a guest, start 301 is reminded and 300 is not, and at start 1 a best of
    // 51 is reminded and 50 is not. The row with 51 comes last because a record cannot be lowered
    // again.
    constexpr Case kCases[] = {
        {1, 50, 3, true, false},  {2, 50, 3, false, true},   {2, 50, 2, false, false},  {3, 50, 3, false, false},
        {10, 50, 3, false, true}, {270, 50, 3, false, true}, {300, 50, 3, true, false}, {301, 50, 3, true, true},
        {31, 50, 2, true, false}, {1, 51, 3, true, true},
    };
    Game game = AtMainMenu();
    Profile().isHitTopPutRankingAvailable = false;
    for (const Case& start : kCases) {
        Profile().SetGAME_RUN_COUNT(start.starts);
        Profile().SetHIT_TOP(start.best);
        Profile().SetNEWBIE_CURRENT_STAGE(start.newbie_stage);
        Profile().STATE_LOGIN_FROM_GUEST_TO_GAMESERVICE_ACCOUNT = start.from_guest;
        Profile().CheckGameStartCount();
        game.Frames(1);
        ASSERT_EQ(UI_PopUp::iPopUpCnt, start.reminded ? 1 : 0) << "start " << start.starts;
        if (start.reminded) game.Click("popup.cancel");
        // Lets the closed popup disappear, so that the next row counts from zero.
        game.Wait(0.6);
    }
}

TEST(StartReminders, TheShopIsAdvertisedEveryTwelveHoursAtMost) {
    Game game = AtMainMenu({.profile = {{"GAME_RUN_COUNT", 30}}});
    Prefs::DeleteKey("SHOP_BENEFIT_POPUP_BEFORE_TIME");
    // The shifts add up: the calls come 0, 11.9 and 12.1 hours after the first. The stored time
    // moves forward only when the advert is shown, so it serves as the sign of that.
    for (const auto& [hours_later, shown] : {std::pair{0.0, true}, {11.9, false}, {0.2, true}}) {
        game.ShiftClock(hours_later * 3600);
        const double before = Prefs::GetDouble("SHOP_BENEFIT_POPUP_BEFORE_TIME");
        Profile().CheckGameStartCount();
        EXPECT_EQ(Prefs::GetDouble("SHOP_BENEFIT_POPUP_BEFORE_TIME") > before, shown);
    }
    // The adverts are not closed in between, so both that were shown are still in the scene.
    EXPECT_EQ(Scene::Root().GetAllInChildren<UIManualShopBenefit>().size(), 2u);
}

TEST(GuestMove, TheFirstSignInTakesTheGuestsProgress) {
    Game game({.profile = {
                   {"USER_COIN", 2000}, {"HIT_TOP", 300}, {"INFINITY_DOUBLE_COIN", 1}, {"COLLECTION_HIT_01", "111"}}});
    // Stored before the menu is entered, because signing in on the way there makes the move. The
    // guest's values win even where the account's are higher, as with 500 coins against 2000.
    StoreForGuest({{"USER_COIN", 500},
                   {"HIT_TOP", 40},
                   {"MAX_PLAYTIME_TOP", 12.5f},
                   {"SCORE_TOP", 9000},
                   {"COLLECTION_CHARACTER_01", "101"},
                   {"CURRENT_CHARACTER_INDEX", 2}});
    game.MakeVeteran();
    game.EnterMenu();

    EXPECT_EQ(Profile().COIN(), 500);
    EXPECT_EQ(Profile().HIT_TOP(), 40);
    EXPECT_EQ(Profile().MAX_PLAYTIME_TOP(), 12.5f);
    EXPECT_EQ(Profile().CURRENT_CHARACTER_INDEX, 2);
    // The score is not among the values that move, so it stays under the guest's key, while the
    // moved coins are deleted from theirs.
    EXPECT_EQ(Profile().SCORE_TOP(), 0);
    EXPECT_EQ(Profile().INFINITY_DOUBLE_COIN(), 1) << "what the guest never had must not erase the account's";
    EXPECT_TRUE(Profile().IsAvailable_Hit(2));
    EXPECT_FALSE(Prefs::HasKey("GUEST_ID_PUSER_COIN"));
    EXPECT_TRUE(Prefs::HasKey("GUEST_ID_PSCORE_TOP"));
}

TEST(GuestMove, ALateMoveIsNotOverwrittenByHeldValues) {
    Game game = AtMainMenu({.driver = {.edition = Edition::kFree}});
    StoreForGuest({{"USER_COIN", 517}, {"HIT_TOP", 40}, {"COLLECTION_PLACE_01", "14"}, {"CURRENT_PLACE_INDEX", 1}},
                  "GUEST_ID");
    // The profile is already loaded here, so the move has to refresh the held values as well as
    // the store.
    Profile().LoadFromGuestData();
    EXPECT_TRUE(game.Shows("517"));
    EXPECT_EQ(Profile().CURRENT_PLACE_UPGRADE, 3);

    // Writes based on the old held values would undo the move. The sum must start from 517 and
    // give 527, and place 2 must be added to the moved string 14 to give 1410.
    Profile().SetCOIN(Profile().COIN() + 10);
    Profile().BuyPlace(2, false);
    EXPECT_EQ(game.ProfileInt("USER_COIN"), 527);
    EXPECT_THAT(Prefs::GetString(game.ProfileKey("COLLECTION_PLACE_01")), StartsWith("1410"));
}

TEST(GuestMove, AMoveDuringAPlayIsShownBackOnTheMenu) {
    Game game = StartedPlay();
    StoreForGuest({{"USER_COIN", 517},
                   {"HIT_TOP", 40},
                   {"INFINITY_DOUBLE_COIN", 1},
                   {"COLLECTION_CHARACTER_01", "101"},
                   {"CURRENT_CHARACTER_INDEX", 2},
                   {"COLLECTION_PLACE_01", "14"},
                   {"CURRENT_PLACE_INDEX", 1},
                   {"CURRENT_SANDBAG_INDEX", 7}});
    // The fighter and place actually on the stage, which may differ from the profile's choice.
    const auto on_stage = [] {
        return std::pair{SC_PlayController::Ins()->playerController_1->player->CHARACTER_INDEX,
                         PlaceController::Ins()->currentGeneratedPlaceIndex};
    };
    Profile().LoadFromGuestData();
    game.ScoreHits(4);
    // The move must not swap the fighter or the place in the middle of a play; the new choice
    // appears after the return to the menu.
    EXPECT_EQ(on_stage(), std::pair(0, 0));

    UI_Controller::Ins()->DO_Playing_Back_To_Main();
    game.Wait(0.5);
    EXPECT_EQ(on_stage(), std::pair(2, 1));
    EXPECT_EQ(Profile().CURRENT_SANDBAG_INDEX, 0) << "bag 7 is not owned";
    EXPECT_FALSE(UI_MenuShop::Ins()->Button_Buy_Coin_x2->IsActive()) << "a card that is owned is not for sale";
    EXPECT_TRUE(UI_MenuShop::Ins()->Button_Buy_Coin_x4->IsActive());
}

TEST(GuestMove, ALateMoveSparesAnOldHandTheNewbieStages) {
    Game game({.driver = {.edition = Edition::kFree}});
    game.Click("title.start");
    ASSERT_TRUE(game.WaitUntil([] { return DB_PlayerGameData::InitFinished; }));
    // Confirms that the newbie stages were showing, since their absence after the move would
    // otherwise prove nothing.
    ASSERT_TRUE(game.FindButton("newbie.step-1"));

    StoreForGuest({{"USER_COIN", 517}, {"HIT_TOP", 40}}, "GUEST_ID");
    Profile().LoadFromGuestData();
    game.Wait(0.5);
    EXPECT_FALSE(game.FindButton("newbie.step-1"));
    EXPECT_FALSE(Profile().IsNewbie());
}

TEST(GuestMove, NeedsCoinsARecordAndSomebodyElseToMoveTo) {
    Game game = AtMainMenu();
    // Each row lacks one condition: coins, a record, or an account other than the guest's own.
    for (const auto& [coins, best, account] :
         {std::tuple{0, 120, "player-1_P"}, {500, 0, "player-1_P"}, {500, 120, "GUEST_ID_P"}}) {
        StoreForGuest({{"USER_COIN", coins}, {"HIT_TOP", best}});
        OS_Support::GPGS_ID = account;
        // Fetched before the snapshot because the first access under a changed account loads it
        // and may write to the store. Those writes would otherwise look like a move.
        DB_PlayerGameData& profile = Profile();
        const PrefValues before = Prefs::All();
        profile.LoadFromGuestData();
        EXPECT_EQ(Prefs::All(), before) << account << ' ' << coins;
    }
}

}  // namespace
