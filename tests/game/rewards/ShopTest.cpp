/*
 * Presses the buttons of the shop and the referral panel as a player would, then checks the
 * offers, events, payouts and messages that follow. Buy carries a purchase from the offer to the
 * store's event and clears the popups, so that several purchases can follow one another in a
 * single run. The referral test keeps two accounts in one data folder and runs them one after
 * another: Ann has to exist before Bob names her, and Bob has to name her before she can collect.
 * Config values are set once the menu is reached, ahead of the press whose result depends on them.
 */
#include "game/rewards/Claims.h"

namespace {

void Buy(Game& game, std::string_view offer, const std::string& product) {
    game.Click(offer);
    game.Click("store.confirm");
    game.Wait(2);
    EXPECT_THAT(game.EventNames("purchase"), Contains(product));
    TakePopups(game);
}

TEST(Shop, OffersTheCoinCardsOneAfterAnother) {
    Game game = AtMainMenu({.driver = kFreeEdition});
    game.Click("tab.shop");
    game.WaitFor("shop.coins-x2");
    EXPECT_TRUE(game.Shows(Words().SHOP_AD_FREE_TEXT) && game.Shows(Words().SHOP_COIN_X2_TEXT));
    EXPECT_FALSE(game.FindButton("shop.coins-x4"));

    Buy(game, "shop.coins-x2", "card_coin_double");
    EXPECT_FALSE(game.Shows(Words().SHOP_AD_FREE_TEXT));
    Buy(game, "shop.coins-x4", "card_coin_quadruple");
    Buy(game, "shop.coins-x8", "card_coin_octuple");
    // With the last card owned, the offer stays on show but can no longer be tapped.
    EXPECT_TRUE(game.Shows(Words().SHOP_COIN_X8_TITLE));
    EXPECT_FALSE(game.CanTap("shop.coins-x8"));
}

TEST(Shop, SellsTheTrainerAtTheServersRateAndFourPacks) {
    Game game = AtMainMenu({.driver = kFreeEdition});
    KeloConfig::SHOP_SALE_RATE_TRAINER = 3;
    game.Click("tab.shop");
    game.WaitFor("shop.trainer");
    // The rate decides both price and product: 3 gives 3300 here and sells card_elite_trainer_3
    // below.
    EXPECT_EQ(game.TextOf("price"), TD::GetPriceString(3300));
    Buy(game, "shop.trainer", "card_elite_trainer_3");
    EXPECT_FALSE(game.CanTap("shop.trainer"));

    int pack = 0;
    for (const char* product : {"diamond_00500", "diamond_01000", "diamond_04000_re", "diamond_20000"}) {
        // The count rises before it is used, so diamond_00500 belongs to shop.diamonds-1 and
        // diamond_20000 to shop.diamonds-4.
        Buy(game, "shop.diamonds-" + std::to_string(++pack), product);
    }
}

TEST(Shop, ThePaidEditionHasTheTrainerAndSaysNothingOfAds) {
    Game game = AtMainMenu({.profile = {{"INFINITY_DOUBLE_COIN", 1}}});
    game.Click("tab.shop");
    // The profile already owns the doubling card, so the shop opens with the step after it, x4.
    game.WaitFor("shop.coins-x4");
    EXPECT_FALSE(game.CanTap("shop.trainer"));
    EXPECT_TRUE(game.Shows("All coins are quadrupled"));
    EXPECT_FALSE(game.Shows("ads"));
    EXPECT_TRUE(game.Shows("Unlimited revives"));
    EXPECT_FALSE(game.Shows("400 diamonds")) << "which only buying the card grants";
}

Game OnReferralPanel(const TempFolder& device, const std::string& account) {
    Game game = AtMainMenu({.driver = {.data = device.Path(), .account = account}});
    KeloConfig::RECOMMENDATION_ON_ANDROID = 1;
    game.Click("tab.shop");
    game.WaitFor("shop.gift");
    EXPECT_FALSE(game.FindButton("shop.friends")) << "before the first gift";
    game.Click("tab.play");
    Profile().SetGACHA_RANDOM_USING_COUNT(2);
    game.Click("tab.shop");
    game.Click("shop.friends");
    return game;
}

TEST(ReferralPanel, RewardsBothAccounts) {
    const TempFolder device;
    RunInChild([&] { AtMainMenu({.driver = {.data = device.Path(), .account = "ann:Ann"}}); });
    RunInChild([&] {
        Game game = OnReferralPanel(device, "bob:Bob");
        const int coins = Profile().COIN();
        const auto name = [&](const std::string& nickname) {
            game.Click("referral.nickname");
            TextInput::Focused()->value.clear();
            game.Type(nickname);
            game.Click("referral.register");
            return TakePopups(game);
        };
        // The empty name, Bob's own and the field's prompt text get the same answer, and none of
        // them uses up his one registration, since Ann's name is still accepted afterwards.
        for (const std::string& wrong :
             {std::string(), std::string("Bob"), Words().RECOMMENDATION_INPUT_RECOMMENDER_NICK}) {
            EXPECT_EQ(name(wrong), Words().RECOMMENDATION_WRONG_NICKNAME) << wrong;
        }
        EXPECT_THAT(name("Ann"), StartsWith(Words().RECOMMENDATION_COMPLETE_AND_RECOMMENDER_GET_REWARD));
        EXPECT_TRUE(game.Shows("(Get 1 / 1)"));
        EXPECT_EQ(name("Ann"), Words().RECOMMENDATION_REGISTER_ONLY_ONCE);
        // Counted from before the wrong names, so neither they nor the repeated registration may
        // add to the 300.
        EXPECT_EQ(Profile().COIN(), coins + 300);
    });

    Game game = OnReferralPanel(device, "ann:Ann");
    EXPECT_EQ(Claim(game, "referral.collect"), 300);
    TakePopups(game);
    EXPECT_TRUE(game.Shows("(Get 1 / 10)"));
    // Ann has collected 1 of 10; lowering the limit to 1 puts her at its end without nine more
    // friends.
    KeloConfig::RECOMMENDATION_MAX_REWARD_COUNT = 1;
    game.Click("referral.collect");
    EXPECT_EQ(TakePopups(game), Words().RECOMMENDATION_CANNOT_GET_REWARD_ANYMORE);

    game.Click("referral.invite");
    game.Click("Android");
    EXPECT_THAT(game.EventNames("share"), ElementsAre("text"));
}

TEST(Sharing, ALinkCountsAsSentAfterSevenSecondsAway) {
    Game game = AtMainMenu();
    KeloConfig::RECOMMENDATION_ON_ANDROID = 2;
    // Five seconds away fall short of the limit and eight pass it, so the completion event is
    // expected 0 times, then once.
    for (const auto& [away, completions] : {std::pair{5, 0}, {8, 1}}) {
        game.Click("menu.share");
        game.Click("popup.ok");
        game.Wait(away);
        game.Click("share.close");
        game.Frames(2);
        EXPECT_EQ(std::ranges::count(game.EventNames("analytics"), "SHARING_URL_COMPLETE"), completions);
    }
    // With 1 the same menu button leads to the referral panel, where 2 led to sharing a link.
    KeloConfig::RECOMMENDATION_ON_ANDROID = 1;
    game.Click("menu.share");
    EXPECT_TRUE(game.FindButton("referral.invite"));
}

}  // namespace
