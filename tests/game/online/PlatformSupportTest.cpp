/*
 * Calls the OS_Support singleton from a game at its main menu and compares what comes out:
 * recorded events, popup text and the purchase manager's pointer. Reading event names also uses
 * them up, which is why a later read in the same test expects only what happened since the one
 * before. The play time text is checked by itself, without a game.
 */
#include "game/frame/KeloConfig.h"
#include "game/online/Kelo_Time.h"
#include "game/online/Online.h"
#include "game/services/MyIAPManager.h"

namespace {

TEST(PlatformSupport, ReportsEveryAchievementTierReached) {
    Game game = AtMainMenu();
    struct Row {
        // A pointer to member lets one loop drive three different unlock methods of the same
        // singleton.
        void (OS_Support::*unlock)(int);
        int value;
        std::vector<std::string> reported;
    };
    const Row rows[] = {
        {&OS_Support::UnlockAchievement_MaxHit, 9, {}},
        {&OS_Support::UnlockAchievement_MaxHit, 30, {"best_hits_10", "best_hits_30"}},
        {&OS_Support::UnlockAchievement_MaxCombo, 3, {"best_combo_3"}},
        {&OS_Support::UnlockAchievement_AccHit, 99'999, {"total_hits_100", "total_hits_1000", "total_hits_10000"}},
        {&OS_Support::UnlockAchievement_AccCoin, 0, {}},
        {&OS_Support::UnlockAchievement_AccCoin,
         1'000'000,
         {"total_coins_1", "total_coins_1000", "total_coins_10000", "total_coins_1000000"}},
    };
    for (const Row& row : rows) {
        (OS_Support::Ins()->*row.unlock)(row.value);
        // A single value reports the whole ladder below it: 30 gives the tiers 10 and 30, while
        // 99'999 stops one short of the next total and ends at 10000.
        EXPECT_EQ(game.EventNames("achievement"), row.reported) << row.value;
    }
}

TEST(PlatformSupport, VibratesInLoopsWhileTheSettingIsOn) {
    Game game = AtMainMenu();
    const auto vibrations = [&game] { return game.EventNames("vibration").size(); };
    KeloConfig::SetSETTING_VIBRATION_ON(true);
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_DIE, 3, 0);
    EXPECT_EQ(vibrations(), 3u);
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_MOVE, 3, 0.2f);
    // With 0.2 seconds between loops they fall at 0, 0.2 and 0.4, so a wait of 0.3 sees two of the
    // three.
    game.Wait(0.3);
    EXPECT_EQ(vibrations(), 2u);

    KeloConfig::SetSETTING_VIBRATION_ON(false);
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_MOVE, 3, 0);
    EXPECT_EQ(vibrations(), 0u);
}

TEST(PlatformSupport, APurchaseBeforeTheManagerExistsCreatesIt) {
    Game game = AtMainMenu();
    ASSERT_TRUE(game.WaitUntil([] { return OS_Support::Ins()->myIAPManager != nullptr; }));
    // Start-up has already made a manager, so it is dropped to let the purchase meet a null
    // pointer. That purchase only asks for set-up and leaves a new manager behind.
    OS_Support::Ins()->myIAPManager.reset();

    OS_Support::Ins()->IAB_Purchasing_Init("diamond_00500", -1);
    EXPECT_EQ(TakePopups(game), Words().IAP_NEED_INIT);
    EXPECT_NE(OS_Support::Ins()->myIAPManager, nullptr);
}

TEST(PlayTimeText, RoundsBeforeItSplits) {
    // Rounding to hundredths has to come before the split into minutes: 59.996 becomes 60.00 and
    // carries to 01:00.00, where splitting first would print 60 seconds. The value 0.125 is an
    // exact tie and goes to the even digit, 00.12. Hours appear only once there is one, as in
    // 3725.25 = 1 h 2 min 5.25 s.
    const std::pair<float, const char*> rows[] = {
        {5, "00:05.00"},           {65.5f, "01:05.50"},    {59.996f, "01:00.00"},     {0.125f, "00:00.12"},
        {3725.25f, "01:02:05.25"}, {36000, "10:00:00.00"}, {45296.5f, "12:34:56.50"},
    };
    for (const auto& [seconds, text] : rows) EXPECT_EQ(Kelo_Time::GetTimeString(seconds), text);
}

}  // namespace
