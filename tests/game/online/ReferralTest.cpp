/*
 * Checks both sides of a referral: the player who names a recommender is paid with the
 * registration, the recommender only when asking for the reward. The first test plays it through
 * with two accounts over one data folder, in runs that follow each other. The others hold the
 * requests in a ServerTap and write the replies themselves, to reach states and counts that
 * ordinary play would not give.
 */
#include "game/frame/KeloConfig.h"
#include "game/online/Online.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

TEST(Referral, PaysTheNewcomerAtOnceAndTheRecommenderOnRequest) {
    const TempFolder device;
    const GameSetup ann{.driver = {.data = device.Path(), .account = "ann:Ann"}};
    // Ann plays once before Bob names her, and the shared folder carries what the runs leave
    // behind from one to the next.
    RunInChild([&] { AtMainMenu(ann); });
    RunInChild([&] {
        Game game = AtMainMenu({.driver = {.data = device.Path(), .account = "bob:Bob"}});
        Installed<ServerTap> server;
        const int coins = Profile().COIN();
        Client().brakko_recommendation_register("Ann");
        EXPECT_THAT(TakePopups(game), EndsWith(Words().COIN + " : [55ff55]300[ffffff]"));
        EXPECT_EQ(Profile().COIN(), coins + 300);
        EXPECT_EQ(Profile().RECOMMENDATION_REGISTERATION(), 1);
        // The save has to follow the payment: its c1 already holds the 300 new coins, so the
        // server's copy agrees with the profile.
        EXPECT_THAT(server.Actions(), ElementsAre("brakko_recommendation_register", "brakko_cloud_save_v2"));
        EXPECT_EQ(server.requests.back().Text("c1"), std::to_string(coins + 300));
    });

    Game game = AtMainMenu(ann);
    // Type 2 makes the recommender's reward diamonds instead of coins.
    KeloConfig::RECOMMENDATION_REWARD_TYPE = 2;
    const int diamonds = Profile().DIAMOND();
    Client().brakko_recommendation_reward();
    EXPECT_THAT(TakePopups(game), EndsWith(Words().SHOP_DIAMOND + " : [55ff55]100[ffffff]"));
    EXPECT_THAT(game.EventNames("sound"), Contains(EndsWith("sound_get_seed")));
    // A second request right after the first finds nothing left, so the diamonds stay at 100 more
    // and the reward count at 1.
    Client().brakko_recommendation_reward();
    EXPECT_EQ(TakePopups(game), Words().RECOMMENDATION_THERE_IS_NO_REWARD);
    EXPECT_EQ(Profile().DIAMOND(), diamonds + 100);
    EXPECT_EQ(Profile().RECOMMENDATION_GET_REWARD(), 1);
}

TEST(Referral, PaysNothingForAnyOtherAnswer) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    const int coins = Profile().COIN();
    // Needs a call already waiting in the tap, which is why a client call stands before each use.
    const auto answer = [&](Json::Members keys) {
        server.Answer(ServerTap::Accepted(keys));
        return TakePopups(game);
    };
    Client().brakko_recommendation_register("Ann");
    EXPECT_EQ(answer({{"s", 2}}), Words().RECOMMENDATION_MAX_RECOMMENDER_OPPONENT);
    Client().brakko_recommendation_register("Ann");
    EXPECT_EQ(answer({{"s", 7}}), "Recommendation wrong data error - STATE : 7");
    EXPECT_EQ(Profile().RECOMMENDATION_REGISTERATION(), 0);
    Client().brakko_recommendation_register("Ann");
    // State 1 pays nothing either, but it does mark the profile as registered, unlike states 2 and
    // 7, which leave the mark at 0.
    EXPECT_EQ(answer({{"s", 1}}), Words().RECOMMENDATION_REGISTER_ONLY_ONCE);
    EXPECT_EQ(Profile().RECOMMENDATION_REGISTERATION(), 1);
    Client().brakko_recommendation_reward();
    EXPECT_EQ(answer({{"rg", 13}, {"rr", 10}, {"rc", 3}}), Words().RECOMMENDATION_THERE_IS_NO_REWARD);

    EXPECT_EQ(Profile().COIN(), coins);
    EXPECT_TRUE(game.CanTap("menu.start")) << "the touch block ends with the call";
}

TEST(Referral, AnAbsurdCountDoesNotWrapTheCoinsAround) {
    Game game = AtMainMenu();
    Installed<ServerTap> server;
    server.holding = true;
    Client().brakko_recommendation_reward();
    // The count itself still fits an int, whose largest value is 2'147'483'647, but the coins it
    // earns do not. The balance has to stop at that limit instead of turning negative.
    server.Answer(ServerTap::Accepted({{"rc", 2'000'000'000}}));
    TakePopups(game);
    EXPECT_EQ(Profile().COIN(), std::numeric_limits<int>::max());
}

}  // namespace
