/*
 * Sends profiles to the cloud and loads them back, then checks what the player still owns. Some
 * tests talk to a real server process, others put a ServerTap in between to hold, answer or lose a
 * reply, and Restore skips the network altogether. Client and profile are singletons, so another
 * computer is played in a child process and hands over its data through the server. Across the
 * tests, a load replaces money, keeps the better best, and neither drops nor doubles a purchase
 * that is still unsaved.
 */
#include <limits>

#include "game/data/DB_Character.h"
#include "game/data/DB_Place.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/online/CloudRecord.h"
#include "game/online/Online.h"
#include "game/services/MyIAPManager.h"
#include "support/Mutated.h"
#include "support/ServerProgram.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The values depend on each other: character 2 may be current because the third digit of its
// collection is 1, and place 1 has the digit 4, which gives upgrade 3. The gift time of
// 5,000,000,000 does not fit 32 bits, so a narrowed number would show.
const PrefValues kSavedProfile = {
    {"USER_COIN", 4321},
    {"USER_COIN_CUMULATIVE", 9000},
    {"USER_DIAMOND", 77},
    {"HIT_TOP", 120},
    {"MODE_100_PLAYTIME_FAST_TOP_V3", 45.57f},
    {"EVENT_TIME_GIFT_COIN", int64_t{5'000'000'000}},
    {"INFINITY_DOUBLE_COIN", 1},
    {"TOTAL_CHAMPS_WIN", 6},
    {"CURRENT_CHARACTER_INDEX", 2},
    {"CURRENT_PLACE_INDEX", 1},
    {"COLLECTION_CHARACTER_01", "101" + std::string(252, '0')},
    {"COLLECTION_PLACE_01", "14" + std::string(253, '0')},
};

// Runs in a child process so that the singletons filled here cannot pass for restored data in the
// test's own game.
void SaveOnAnotherDevice(const std::string& server_url) {
    RunInChild([&] {
        Game game = AtMainMenu({.driver = {.server = server_url}, .profile = kSavedProfile});
        Client().brakko_cloud_save_doing(false);
        EXPECT_EQ(TakePopups(game), Words().SERVER_CLOUD_SAVE_SUCESS);
    });
}

void ExpectSavedProfile(Game& game) {
    for (const auto& [key, value] : kSavedProfile) {
        // Pointee also fails on a null pointer, so a missing key is reported and not dereferenced.
        EXPECT_THAT(Prefs::Find(game.ProfileKey(key)), testing::Pointee(value)) << key;
    }
    EXPECT_EQ(Profile().CURRENT_CHARACTER_INDEX, 2);
    EXPECT_EQ(Profile().CURRENT_PLACE_UPGRADE, 3);
    EXPECT_TRUE(Profile().IsAvailable_Character(2));
    EXPECT_EQ(Profile().COIN(), 4321);
}

// Hands the record to the loading code in the form of a reply, an array with one object, so a test
// can choose exactly which fields are there.
void Restore(Json::Members record) { KeloServerAction::CloudLoadSaveClinet(Json::Array({Json::Object(record)})); }

TEST(CloudSave, ComesBackOnAFreshDeviceInsteadOfItsGuestsProfile) {
    const ServerProgram program;
    SaveOnAnotherDevice(program.url);

    // The guest's 5 coins and 5 hits lie in the preferences before the record comes, and must lose
    // to its 4321 and 120.
    Game game({.driver = {.server = program.url}, .prefs = {{"GUEST_ID_PUSER_COIN", 5}, {"GUEST_ID_PHIT_TOP", 5}}});
    Installed<ServerTap> server;
    ASSERT_TRUE(game.WaitUntil([] { return Client().isLogined; }));
    // Pins the order under test: the reply is here before the player's data is set up, so the
    // record has to wait for it. The next test has the opposite order.
    ASSERT_FALSE(DB_PlayerGameData::isInited);
    game.MakeVeteran();
    game.EnterMenu();

    ExpectSavedProfile(game);
    EXPECT_THAT(server.Actions(), ElementsAre("brakko_start_checker")) << "restored bests are not submitted";
}

TEST(CloudSave, ComesBackWhenTheReplyArrivesOnTheMainMenu) {
    const ServerProgram program;
    SaveOnAnotherDevice(program.url);

    // The added slash checks that an address ending in one works as well.
    Game game({.driver = {.server = program.url + "/"}});
    Installed<ServerTap> server;
    // Holding the reply until the menu is open means that the record must also refresh numbers
    // already on screen.
    server.holding = true;
    game.MakeVeteran();
    game.EnterMenu();
    server.PassOn();
    game.Wait(1);

    ExpectSavedProfile(game);
    EXPECT_TRUE(game.Shows("4321") || game.Shows("4,321"));
    EXPECT_THAT(server.Actions(), ElementsAre("brakko_start_checker"));
}

// Every collection full, the longest numbers and a long name written out in escapes, some 4 KiB in all: the largest
// save that a game sends must still fit the server's bounds.
TEST(CloudSave, TheLargestRecordReachesTheServer) {
    const ServerProgram program;
    std::string name;
    // Each round adds 4 bytes of UTF-8 that grow to two escapes of 6 characters, so the name takes
    // 1,200 characters in the request.
    for (int i = 0; i < 100; ++i) name += "\x01\u2028";
    PrefValues profile;
    for (const char* collection : {"COLLECTION_CHARACTER_01", "COLLECTION_SANDBAG_01", "COLLECTION_HIT_01"}) {
        profile.emplace(collection, std::string(255, '1'));
    }
    profile.emplace("COLLECTION_PLACE_01", std::string(255, '8'));
    for (const char* number : {"USER_COIN", "USER_COIN_CUMULATIVE", "USER_DIAMOND", "HIT_TOP", "TOTAL_HIT"}) {
        // The minimum is the longest int in print: -2147483648 has 11 characters, the maximum 10.
        profile.emplace(number, std::numeric_limits<int>::min());
    }
    profile.emplace("EVENT_TIME_GIFT_COIN", std::numeric_limits<int64_t>::min());
    // For a float, min() is the smallest positive normal value, hence the minus sign; it prints
    // with many digits or an exponent.
    profile.emplace("MODE_100_PLAYTIME_FAST_TOP_V3", -std::numeric_limits<float>::min());
    Game game = AtMainMenu({.driver = {.server = program.url}, .profile = profile});
    OS_Support::GPGS_NICKNAME = name;
    Client().brakko_cloud_save_doing(false);
    EXPECT_EQ(TakePopups(game), Words().SERVER_CLOUD_SAVE_SUCESS);
}

// Waits for a popup first, because TakePopups gives a reply just three frames and a purchase is
// answered later than that.
std::string AwaitPopups(Game& game) {
    EXPECT_TRUE(game.WaitUntil([] { return UI_PopUp::iPopUpCnt > 0; }));
    return TakePopups(game);
}

// Returns once the purchase is confirmed, before its save is answered, so callers wait for the
// outcome themselves.
void Purchase(Game& game, const std::string& product_id) {
    OS_Support::Ins()->IAB_Purchasing_Init(product_id, 0);
    game.Click("store.confirm");
}

// The second computer found the server down at its start, and bought the trainer before a record of the first
// computer came. A save of the first, which still lacks the trainer, then leaves it in the record all the same.
TEST(CloudSave, WhatAComputerBoughtWhileTheServerWasDownOutlivesTheRecordOfAnother) {
    ServerProgram program;
    // The data folder is what makes a computer: a second run with the same folder is the same
    // computer started again.
    const auto computer = [&](const std::filesystem::path& data) {
        return GameSetup{.driver = {.data = data, .edition = Edition::kFree, .server = program.url}};
    };
    const TempFolder first, second, third_data;
    RunInChild([&] {
        Game game = AtMainMenu({.driver = computer(first.Path()).driver, .profile = kSavedProfile});
        Client().brakko_cloud_save_doing(false);
        EXPECT_EQ(AwaitPopups(game), Words().SERVER_CLOUD_SAVE_SUCESS);
    });

    program.Stop();
    RunInChild([&] {
        Game game(computer(second.Path()));
        game.MakeVeteran();
        game.EnterMenu();
        // Clears what the failed start may have shown, so that the next popup read belongs to the
        // purchase.
        TakePopups(game);
        game.Wait(1.5);
        Purchase(game, "card_elite_trainer");
        EXPECT_EQ(AwaitPopups(game), Words().IAP_KEPT_UNTIL_SAVED);
        // The purchase counts at once, although no server has recorded it yet.
        EXPECT_EQ(Profile().INFINITY_TRAINER(), 1);
    });

    program.Start();
    RunInChild([&] {
        Game game = AtMainMenu(computer(second.Path()));
        // The record comes with the login, so the sums below hold only after this.
        ASSERT_TRUE(game.WaitUntil([] { return Client().isLogined; }));
        EXPECT_EQ(Profile().INFINITY_TRAINER(), 1);
        EXPECT_EQ(Profile().INFINITY_AD_FREE(), 1);
        EXPECT_EQ(Profile().INFINITY_DOUBLE_COIN(), 1) << "and the record's own";
        // The unsaved purchase is added on top of the loaded money: 4321 + 300 = 4621 coins, and
        // 77 + 400 = 477 diamonds.
        EXPECT_EQ(Profile().COIN(), 4321 + 300) << "the record's coins, and those bought";
        EXPECT_EQ(Profile().DIAMOND(), 77 + 400);
        EXPECT_TRUE(Profile().IsAvailable_Character(2));
        Client().brakko_cloud_save_doing(false);
        EXPECT_EQ(AwaitPopups(game), Words().SERVER_CLOUD_SAVE_SUCESS);
    });
    // This computer still has its old profile of 77 diamonds and no trainer, and its save must not
    // erase the trainer from the record.
    RunInChild([&] {
        Game game = AtMainMenu(computer(first.Path()));
        Purchase(game, "diamond_00500");
        ASSERT_TRUE(game.WaitUntil([&] { return game.Shows(Words().SERVER_CLOUD_SAVE_SUCESS); }));
        EXPECT_EQ(Profile().INFINITY_TRAINER(), 0) << "not loaded here";
    });

    Game third(computer(third_data.Path()));
    ASSERT_TRUE(third.WaitUntil([] { return Client().isLogined; }));
    third.MakeVeteran();
    third.EnterMenu();
    EXPECT_EQ(Profile().INFINITY_TRAINER(), 1);
    EXPECT_EQ(Profile().INFINITY_DOUBLE_COIN(), 1);
    // Money is not merged as the cards are: the last save wrote 577, and the 400 diamonds bought
    // on the second computer are not added to it.
    EXPECT_EQ(Profile().DIAMOND(), 77 + 500) << "the money of the last save";
}

// The account bought the trainer and a fighter before its first accepted call, which moves a guest's profile in.
TEST(CloudSave, AGuestsMoveTakesNothingThatTheAccountOwnsOrBought) {
    // The guest owns fighters 0 and 1, the account 0 and 3. The move must give the union, "1101".
    const std::string guest_fighters = "11" + std::string(253, '0');
    Game game({.driver = {.edition = Edition::kFree},
               .prefs = {{"GUEST_IDUSER_COIN", 500},
                         {"GUEST_IDHIT_TOP", 40},
                         {"GUEST_IDINFINITY_TRAINER", 0},
                         {"GUEST_IDCOLLECTION_CHARACTER_01", guest_fighters}},
               .profile = {{"USER_COIN", 300},
                           {"UNSAVED_PURCHASE_COIN", 300},
                           {"INFINITY_TRAINER", 1},
                           {"COLLECTION_CHARACTER_01", "1001" + std::string(251, '0')}}});
    game.MakeVeteran();
    game.EnterMenu();
    ASSERT_TRUE(game.WaitUntil([] { return Profile().SERVER_REGISTERED() == 1; }));

    EXPECT_EQ(Profile().COIN(), 500 + 300) << "the guest's coins, and those bought";
    EXPECT_EQ(Profile().INFINITY_TRAINER(), 1);
    EXPECT_EQ(Profile().COLLECTION_CHARACTER_01, "1101" + std::string(251, '0'));
    EXPECT_EQ(Profile().HIT_TOP(), 40) << "the rest of the move is as it was";
}

// The save after a purchase reached the server, but its reply was lost. The record then loaded holds the purchase,
// which is counted once; a record that lacks it still gets it added.
TEST(CloudSave, APurchaseWhoseSaveWasKeptUnansweredIsNotCountedTwice) {
    Game game = AtMainMenu({.profile = kSavedProfile});
    Installed<ServerTap> server;
    server.holding = true;
    Purchase(game, "diamond_00500");
    // The save must have got as far as the tap before its reply is lost; otherwise there would be
    // nothing on the server to count twice.
    ASSERT_TRUE(game.WaitUntil([&] { return server.HoldsOne(); }));
    server.LoseReply("Operation timed out");
    ASSERT_TRUE(game.WaitUntil([&] { return server.Answered() && UI_PopUp::iPopUpCnt > 0; }));
    EXPECT_EQ(TakePopups(game), Words().IAP_KEPT_UNTIL_SAVED);
    ASSERT_EQ(Profile().DIAMOND(), 77 + 500);

    // This record has 77 diamonds and no trace of the purchase, so the 500 are added again after
    // the load.
    Restore({{"c1", "4321"}, {"c3", "77"}});
    EXPECT_EQ(Profile().DIAMOND(), 77 + 500) << "a record saved before the purchase";

    server.holding = false;
    // The server's record already has 577. The first load must recognise the purchase in it and
    // not reach 1,077, and the second shows that nothing was left over to add later.
    for (int load = 0; load < 2; ++load) {
        Client().brakko_cloud_load_doing();
        ASSERT_TRUE(game.WaitUntil([&] { return server.Answered() && !Client().isServerConnect; }));
        EXPECT_EQ(Profile().DIAMOND(), 77 + 500) << "load " << load;
    }
}

TEST(CloudSave, ManualSavesWaitThreeMinutesAfterAnyAcceptedSave) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    Client().brakko_cloud_save_doing(false);
    server.Answer("", "500 Internal Server Error");
    TakePopups(game);
    // A refused save leaves no time behind, so the player may try again at once.
    EXPECT_FALSE(Prefs::HasKey("BEFORE_CLOUD_SAVE_TIME_SEC"));

    server.holding = false;
    Client().brakko_cloud_save_doing(true);
    ASSERT_TRUE(game.WaitUntil([] { return Prefs::HasKey("BEFORE_CLOUD_SAVE_TIME_SEC"); }));
    // 180 - 100.4 leaves 79.6 seconds, which the message gives as 79.
    game.ShiftClock(100.4);
    Client().brakko_cloud_save_doing(false);
    EXPECT_EQ(TakePopups(game), Words().SERVER_CLOUD_SAVE_UNAVAILABLE_CONTINUOUSLY + "79" + Words().SECONDS);
    // The failed save and the accepted one; the attempt made too early sent no request.
    EXPECT_EQ(server.requests.size(), 2u);

    // Brings the total to 100.4 + 79.6 = 180 seconds, the very end of the wait.
    game.ShiftClock(79.6);
    Client().brakko_cloud_save_doing(false);
    EXPECT_EQ(TakePopups(game), Words().SERVER_CLOUD_SAVE_SUCESS);
}

TEST(CloudSave, LoadingOverwritesMoneyButKeepsBetterRecords) {
    Game game = AtMainMenu({.profile = kSavedProfile});
    Client().brakko_cloud_save_doing(true);
    game.Wait(1);
    // Coins drop below the record and the best rises above it, so the load has to treat the two
    // differently: 4321 replaces 1, but 120 does not replace 150.
    Profile().SetCOIN(1);
    Profile().isHitTopPutRankingAvailable = false;
    Profile().SetHIT_TOP(150);

    Client().brakko_cloud_load_doing();
    EXPECT_EQ(TakePopups(game), "");
    EXPECT_EQ(Profile().COIN(), 4321);
    EXPECT_EQ(Profile().COIN_CUMULATIVE(), 9000);
    EXPECT_EQ(Profile().HIT_TOP(), 150);
}

TEST(CloudSave, AnIncompleteRecordChangesOnlyWhatItHoldsSoundly) {
    Game game = AtMainMenu({.profile = kSavedProfile});
    // One sound field among unsound ones. Text that is no number, an empty text and a null leave
    // the old value, but index 30 resets the character to 0. In "1x1" the bad digit turns into 0
    // and the rest is filled up with zeros to 255.
    Restore({{"c3", "5"}, {"c1", "many"}, {"s10", ""}, {"i3", Json()}, {"ci", 30}, {"cc12", "1x1"}});

    EXPECT_EQ(Profile().DIAMOND(), 5);
    EXPECT_EQ(Profile().COIN(), 4321);
    EXPECT_EQ(Profile().MODE_100_PLAYTIME_FAST_TOP(), 45.57f);
    EXPECT_EQ(Profile().INFINITY_DOUBLE_COIN(), 1);
    EXPECT_EQ(Profile().CURRENT_CHARACTER_INDEX, 0);
    EXPECT_THAT(Profile().COLLECTION_CHARACTER_01, StartsWith("101"));
    EXPECT_EQ(Profile().COLLECTION_SANDBAG_01, "101" + std::string(252, '0'));
}

TEST(CloudSave, BestsComeBackDuringALessonToo) {
    Game game = AtMainMenu();
    SC_PlayController::Ins()->PLAY_MODE = SC_PlayController::kTutorialMode;
    // The best comes as a number here and not as text, and the load must take it without changing
    // the mode.
    Restore({{"s3", 200}});

    EXPECT_EQ(Profile().HIT_TOP(), 200);
    EXPECT_EQ(SC_PlayController::Ins()->PLAY_MODE, SC_PlayController::kTutorialMode);
}

TEST(CloudSave, MutatedRepliesNeverDamageTheProfile) {
    Game game = AtMainMenu({.profile = kSavedProfile});
    Installed<ServerTap> server;
    server.holding = true;
    wire::RequestObject result;
    // These fields, the written profile and the short collections make up a full reply, so that
    // mutations can hit any part of a record.
    for (const char* key : {"RESULT", "save", "gsv", "lk", "crol"}) result.Add(key, 1);
    CloudRecord::Write(result);
    for (const char* collection : {"cc11", "cc12", "cc13", "cc15"}) result.Add(collection, "101");
    const std::string json = "[" + result.ToJson() + "]";

    // The fixed seed repeats the same mutations in each run, so a failing round can be found
    // again.
    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        // Reset in each round, or an earlier login would be counted as accepted again.
        Client().isLogined = false;
        Client().brakko_start_checker_doing(0);
        // Three rounds in four damage the JSON before it is sealed, so the damage gets past the
        // seal to the parser. The fourth damages the sealed text itself.
        server.Answer(round % 4 ? ServerTap::Sealed(Mutated(json, random)) : Mutated(ServerTap::Sealed(json), random));
        game.Frames(1);
        for (UI_PopUp* popup : Scene::Root().GetAllInChildren<UI_PopUp>()) popup->CLICK_CANCEL();
        accepted += Client().isLogined;
        Client().LK.clear();

        SCOPED_TRACE(round);
        // As unsigned, a negative index becomes huge, so one comparison checks both ends of the
        // range.
        ASSERT_LT(static_cast<unsigned>(Profile().CURRENT_CHARACTER_INDEX),
                  static_cast<unsigned>(DB_Character::kCount));
        ASSERT_LT(static_cast<unsigned>(Profile().CURRENT_PLACE_INDEX), static_cast<unsigned>(DB_Place::kCount));
        ASSERT_GE(Profile().COLLECTION_PLACE_01.size(), 255u);
        ASSERT_EQ(Profile().COLLECTION_PLACE_01.find_first_not_of("012345678"), std::string::npos);
        // The profile is carried from round to round, and a best may rise through a mutated number
        // but never fall below the first 120.
        ASSERT_GE(Profile().HIT_TOP(), 120);
    }
    // If nearly all replies were turned away, the checks above would pass without testing the
    // load.
    EXPECT_GT(accepted, 100) << "too few reached the record";
}

}  // namespace
