/*
 * Opens the timed coin box from the main menu and checks what it pays, when it is due again and
 * how it takes a missing or odd server answer. Two clocks matter: the device's clock, corrected by
 * a stored offset, makes the box look available, while the server's time decides whether a claim
 * pays. A paid claim raises TIME_EVENT_BOX_OPEN_COUNT, and a count of 0 selects the fixed first
 * payment of 110 instead of a random roll.
 */
#include "game/rewards/Claims.h"

namespace {

// A server that gives every request the same answer, or none.
class FixedAnswer : public HttpTransport {
public:
    std::optional<std::string> body;

    void Start(std::shared_ptr<HttpExchange> exchange) override {
        exchange->body = body.value_or("");
        // Without a body the exchange never becomes done, so the caller is left waiting as with a
        // silent server.
        exchange->done = body.has_value();
    }
};

int OpenBox(Game& game) {
    game.Click("menu.coin-box");
    return Claim(game, "coin-box.get");
}

TEST(CoinBox, PaysOnceAndAgainAfterThreeHoursOfServerTime) {
    Game game = AtMainMenu();
    EXPECT_EQ(OpenBox(game), 110);
    // 22 sounds for 110 coins come to one for five coins.
    EXPECT_EQ(std::ranges::count(game.EventNames("sound"), "snake_jewel"), 22);
    EXPECT_THAT(Profile().TIME_EVENT_BOX_OPEN_DATETIME(), StartsWith("2030-01-01 12:00:"));
    // The claim itself waits four seconds, so a little of the three hours has already gone.
    EXPECT_THAT(game.TextOf("coin box wait"), StartsWith("02:59:5"));
    game.Click("menu.coin-box");
    game.Wait(0.1);
    EXPECT_EQ(TakePopups(game), Words().TIME_EVENT_BOX_WRONG_TIME);

    // Just under 30 seconds are left after this jump, so the box is not yet due now but will be
    // after the 30 seconds in the shop.
    PassTime(game, 3 * kHour - 30);
    game.Click("menu.attendance");
    game.Click("attendance.close");
    EXPECT_FALSE(CoinBox().isBoxAvailable);
    game.Click("tab.shop");
    game.Wait(30);
    game.Click("tab.play");
    game.Frames(2);
    EXPECT_TRUE(CoinBox().isBoxAvailable) << "the time spent in the shop is caught up at once";
    EXPECT_THAT(OpenBox(game), AllOf(Ge(30), Le(299)));
    EXPECT_EQ(Profile().TIME_EVENT_BOX_OPEN_COUNT(), 2);
}

TEST(CoinBox, ADeviceClockSetForwardMakesItGlowButNotPay) {
    Game game = AtMainMenu();
    OpenBox(game);
    game.ShiftClock(4 * kHour);
    game.Click("menu.attendance");
    game.Click("attendance.close");
    ASSERT_TRUE(CoinBox().isBoxAvailable);

    EXPECT_EQ(OpenBox(game), 0);
    EXPECT_EQ(Profile().TIME_EVENT_BOX_OPEN_COUNT(), 1);
    // The refused claim measures the offset as device time minus server time, here four hours.
    // Availability is then worked out anew, and the processing flag must be down again or it would
    // stand in the way of later claims.
    EXPECT_NEAR(Profile().DIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME(), 4 * kHour, 3);
    EXPECT_FALSE(CoinBox().isBoxAvailable);
    EXPECT_FALSE(CoinBox().isCoinAddingProcessing);
}

// Three failures in turn: no network gives error A, a zero date gives error B, and a request that
// is never answered shows no error while the test waits. None of them may use up the first
// payment, so the last claim still brings 110.
TEST(CoinBox, PaysNothingWithoutTheServersTimeAndRecovers) {
    Game game = AtMainMenu();
    game.SetService("network", "off");
    EXPECT_EQ(OpenBox(game), 0);
    EXPECT_THAT(TakePopups(game), EndsWith("\n ERROR : A"));
    game.SetService("network", "on");
    {
        Installed<FixedAnswer> server;
        server.body = "0001-01-01 00:00:00";
        EXPECT_EQ(OpenBox(game), 0);
        EXPECT_THAT(TakePopups(game), EndsWith("\n ERROR : B"));

        server.body.reset();
        EXPECT_EQ(OpenBox(game), 0);
        game.Wait(9);
        EXPECT_EQ(TakePopups(game), "");
    }
    EXPECT_EQ(Profile().TIME_EVENT_BOX_OPEN_COUNT(), 0);
    EXPECT_EQ(OpenBox(game), 110);
}

TEST(CoinBox, OverlappingChecksPayOnce) {
    Game game = AtMainMenu();
    const int coins = Profile().COIN();
    // No frame passes between the two calls, so the second check starts before the first can have
    // paid.
    CoinBox().ReceivingTimeEventBox(1, 50);
    CoinBox().ReceivingTimeEventBox(1, 50);
    game.Wait(3);
    EXPECT_EQ(Profile().COIN(), coins + 50);
}

// An offset of 6e10 seconds is about 1900 years. It is replaced by a fresh measurement soon after
// the start, without a claim.
TEST(CoinBox, UnreadableDatesAreDueAndAnAbsurdOffsetIsMeasuredAnew) {
    Game game = AtMainMenu({.profile = {{"TIME_EVENT_BOX_OPEN_DATETIME_V1", "yesterday"},
                                        {"DIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME", 6e10}}});
    game.Wait(2);
    EXPECT_NEAR(Profile().DIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME(), 0, 3);
    EXPECT_EQ(OpenBox(game), 110);
}

TEST(CoinBox, RollsFollowTheBestCardOrTheAd) {
    Game game = AtMainMenu({.profile = {{"TIME_EVENT_BOX_OPEN_COUNT", 1}}});
    // Three rolls in four are expected at or below 70 times the factor: 3000 of 4000, with a
    // standard deviation of about 27, so a tolerance of 120 seldom fails by chance. An ad lifts
    // the least roll from 30 to 70 before doubling.
    const auto expect_rolls = [](bool ad, int least, int factor) {
        std::vector<int> rolls(4000);
        std::ranges::generate(rolls, [&] { return CoinBox().GetThisTimeRewardCoin(ad); });
        EXPECT_EQ(std::ranges::min(rolls), least * factor);
        EXPECT_THAT(std::ranges::max(rolls), AllOf(Ge(250 * factor), Le(299 * factor)));
        EXPECT_NEAR(std::ranges::count_if(rolls, [&](int coins) { return coins <= 70 * factor; }), 3000, 120);
    };
    expect_rolls(false, 30, 1);
    expect_rolls(true, 70, 2);
    Profile().SetINFINITY_DOUBLE_COIN(1);
    expect_rolls(false, 30, 2);
    Profile().SetINFINITY_OCTUPLE_COIN(1);
    // The best card replaces the ad and the smaller card instead of multiplying with them: the
    // factor is 8, not 16, and the least roll is 30 again.
    expect_rolls(true, 30, 8);

    Profile().SetTIME_EVENT_BOX_OPEN_COUNT(0);
    game.Click("menu.coin-box");
    game.WaitFor("coin-box.get");
    EXPECT_TRUE(game.Shows("+240 ~ 2400"));
    EXPECT_FALSE(game.FindButton("coin-box.double"));
    // The first box does not follow the rolls: with both cards held it pays 110 * 2.
    EXPECT_EQ(Claim(game, "coin-box.get"), 220);
}

TEST(CoinBox, TheDoubleClaimShowsAnAdInTheFreeEdition) {
    Game game = AtMainMenu({.driver = kFreeEdition});
    game.Click("menu.coin-box");
    game.WaitFor("coin-box.double");
    EXPECT_EQ(game.FindButton("coin-box.double")->text, Words().FREE);
    EXPECT_EQ(ClaimByAd(game, "coin-box.double"), 220);
    EXPECT_FALSE(game.FindButton("coin-box.get"));
}

TEST(CoinBox, TheDoubleClaimLeadsToTheShopInThePaidEditionAndBackToTheAttendanceGuide) {
    Game game = AtMainMenu(
        {.prefs = {{"MANUAL_ATTENDANCE_OPEN", 1}}, .profile = {{"ATTENDANCE_DATETIME_V1", "2029-12-01 00:00:00"}}});
    game.Click("menu.coin-box");
    game.WaitFor("coin-box.double");
    EXPECT_EQ(game.FindButton("coin-box.double")->text, Words().GETTING_2X)
        << "as the attendance has it: it is not free";
    game.Click("coin-box.double");
    game.WaitFor("shop.gift");
    // Being sent to the shop is not a claim, so the box stays unopened.
    EXPECT_EQ(Profile().TIME_EVENT_BOX_OPEN_COUNT(), 0);
    game.Click("tab.play");
    EXPECT_TRUE(Scene::Root().FindChild("UI_Manual_ATTENDANCE_OPEN"));
    EXPECT_EQ(Prefs::GetInt("MANUAL_ATTENDANCE_OPEN"), 2);
}

TEST(CoinBox, GuestsAreRefused) {
    Game game = AtMainMenu({.guest = true});
    game.Click("menu.coin-box");
    game.Click("coin-box.get");
    EXPECT_THAT(TakePopups(game), StartsWith(Words().GPGS_GUEST_LOGIN_DONT_USE_FUNCTION));
    game.Click("coin-box.close");
    game.Click("menu.attendance");
    game.Click("attendance.get");
    EXPECT_THAT(TakePopups(game), StartsWith(Words().GPGS_GUEST_LOGIN_DONT_USE_FUNCTION));
    // One sum covers both claims: neither the box nor the attendance may have moved on.
    EXPECT_EQ(Profile().TIME_EVENT_BOX_OPEN_COUNT() + Profile().ATTENDANCE_DAY(), 0);
}

}  // namespace
