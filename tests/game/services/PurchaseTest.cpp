/*
 * Buys through the desktop store and checks what reaches the purse, the profile and the player's
 * eyes. Order sends a product to the store and Buy also confirms it and lets the grant happen;
 * ExpectRefusal reads the message of a failed order and returns to the menu. The last tests kill
 * the game between the confirmation and the grant, then start it again on the same data folder,
 * where the purchase has to be granted once and to the right account. Most games begin with
 * WithStoreReady, as an order needs a store that has started.
 */
#include <unistd.h>

#include <limits>

#include "Services.h"
#include "game/online/OS_Support.h"
#include "game/services/MyIAPManager.h"
#include "platform/Time.h"

namespace {

using testing::ElementsAre;

Game WithStoreReady(const GameSetup& setup = FreeEdition()) {
    Game game = AtMainMenu(setup);
    game.Wait(1.5);
    return game;
}

void Order(const std::string& product_id) { OS_Support::Ins()->IAB_Purchasing_Init(product_id, 0); }

void Buy(Game& game, const std::string& product_id) {
    Order(product_id);
    game.Click("store.confirm");
    game.Frames(2);
}

// Finding the start button soon after the popup is closed shows that the refusal left nothing
// lying over the menu.
void ExpectRefusal(Game& game, const std::string& message) {
    game.WaitFor("popup.ok");
    EXPECT_TRUE(game.Shows(message)) << message;
    game.Tap("popup.ok");
    game.WaitFor("menu.start", 2);
}

TEST(Purchase, GrantsEachProductAndEndsTheAds) {
    Game game = WithStoreReady();
    // The number in an id is not the amount: diamond_01000 gives 1200, diamond_04000_re 5000 and
    // diamond_20000 10,000. The last product adds no coins to the count but makes them unlimited
    // by a perk.
    const struct {
        std::string id;
        Purse gain;
        std::string perk;
    } products[] = {
        {"card_elite_trainer", {.coins = 300, .diamonds = 400}, "INFINITY_TRAINER"},
        {"card_elite_trainer_2", {.coins = 300, .diamonds = 400}, "INFINITY_TRAINER"},
        {"card_elite_trainer_3", {.coins = 300, .diamonds = 400}, "INFINITY_TRAINER"},
        {"card_coin_double", {.coins = 1000}, "INFINITY_DOUBLE_COIN"},
        {"card_coin_quadruple", {.coins = 2000}, "INFINITY_QUADRUPLE_COIN"},
        {"card_coin_octuple", {.coins = 4000}, "INFINITY_OCTUPLE_COIN"},
        {"card_coin_octuple_2", {.coins = 4000}, "INFINITY_OCTUPLE_COIN"},
        {"diamond_00500", {.diamonds = 500}},
        {"diamond_01000", {.diamonds = 1200}},
        {"diamond_04000_re", {.diamonds = 5000}},
        {"diamond_20000", {.diamonds = 10'000}},
        {"champs_coin_00100", {.champs_coins = 100}},
        {"champs_coin_00300", {.champs_coins = 300}},
        {"champs_coin_10000", {}, "INFINITY_CHAMPS_COIN"},
    };
    const std::string perks[] = {"INFINITY_AD_FREE",        "INFINITY_TRAINER",      "INFINITY_DOUBLE_COIN",
                                 "INFINITY_QUADRUPLE_COIN", "INFINITY_OCTUPLE_COIN", "INFINITY_CHAMPS_COIN"};
    for (const auto& [id, gain, perk] : products) {
        SCOPED_TRACE(id);
        // The keys are written past the profile, which holds values of its own, so it must reload
        // them. Without this the perks of earlier rows would still be set in later ones.
        for (const std::string& key : perks) Prefs::SetInt(game.ProfileKey(key), 0);
        Profile().ReloadHeldValues();
        const Purse before = Purse::Now();
        Buy(game, id);
        EXPECT_EQ(Purse::Now() - before, gain);
        // For card_coin_double this expects 1 for INFINITY_DOUBLE_COIN and INFINITY_AD_FREE and 0
        // for the other four. A pack without a perk still ends the ads.
        for (const std::string& key : perks) EXPECT_EQ(game.ProfileInt(key), key == perk || key == perks[0]) << key;
        EXPECT_THAT(EventFields(game, "analytics", "parameter"), ElementsAre("IAP_START", "IAP_PURCHASED"));
    }
}

TEST(Purchase, AndAVideoShowAtOnceInTheChampionshipMenu) {
    Game game = WithStoreReady();
    Profile().SetCHAMPS_COIN(1);
    Profile().SetCHAMPS_COIN_COOLTIME(TruncateToLong(Time::WallClock()) + 100);
    game.Click("menu.champs");
    game.Click("champs.coins");
    game.Click("champs-coins.ad");
    WatchVideo(game);
    // One coin and three from the video. The count may pass the 3 after the stroke, but the offer
    // of a video is gone by then.
    EXPECT_EQ(game.TextOf("champs coins"), "4 / 3");
    EXPECT_FALSE(game.FindButton("champs-coins.ad"));

    Buy(game, "champs_coin_00100");
    EXPECT_EQ(game.TextOf("champs coins"), "104 / 3");
    Buy(game, "champs_coin_10000");
    EXPECT_EQ(game.TextOf("champs coins"), "Unlimited");
}

TEST(Purchase, OfChampsCoinsStopsAtTheLargestCount) {
    Game game = WithStoreReady();
    // Adding 300 to this count would overflow an int, so the sum has to stop at the largest value.
    Profile().SetCHAMPS_COIN(std::numeric_limits<int>::max() - 1);  // as a cloud record may bring
    Buy(game, "champs_coin_00300");
    EXPECT_EQ(Profile().CHAMPS_COIN(), std::numeric_limits<int>::max());
}

TEST(Purchase, OfAnUnknownProductStillEndsTheAdsAndIsSavedToTheCloud) {
    Game game = WithStoreReady();
    const Purse before = Purse::Now();
    // Handed over directly, since an order for this id is refused by the store. Answering
    // kComplete finishes the purchase, so it does not come back at later starts.
    EXPECT_EQ(OS_Support::Ins()->myIAPManager->ProcessPurchase("retired_pack", ""), PurchaseProcessing::kComplete);
    EXPECT_EQ(Purse::Now(), before);
    EXPECT_EQ(Profile().INFINITY_AD_FREE(), 1);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("Cloud save completed."); }));
}

TEST(Purchase, ThatIsCancelledOrFailsIsExplainedAndGrantsNothing) {
    Game game = WithStoreReady();
    const Purse before = Purse::Now();
    Order("diamond_00500");
    EXPECT_TRUE(game.Shows("no money is charged"));
    game.Click("store.cancel");
    ExpectRefusal(game, "Payment Canceled");
    Order("diamond_00500");
    game.Frames(2);
    game.Press(Key::kEscape);
    ExpectRefusal(game, "Payment Canceled");
    // Refused without a store window: there is nothing to confirm or cancel.
    Order("retired_pack");
    ExpectRefusal(game, "Product Unavailable");
    game.SetService("store", "fail");
    Buy(game, "diamond_00500");
    ExpectRefusal(game, "Payment Declined");

    // These reasons come from the store itself, so they are set on it directly, one before each
    // order.
    const std::pair<PurchaseFailure, std::string> failures[] = {
        {PurchaseFailure::kPurchasingUnavailable, "Purchasing Unavailable"},
        {PurchaseFailure::kExistingPurchasePending, "Existing Pending Purchases"},
        {PurchaseFailure::kSignatureInvalid, "Signature Invalid"},
        {PurchaseFailure::kDuplicateTransaction, "Duplicate Transaction"},
        {PurchaseFailure::kUnknown, "Unknown Error"},
    };
    for (const auto& [reason, message] : failures) {
        game.GetWiring().app_store.failure = reason;
        Buy(game, "diamond_00500");
        ExpectRefusal(game, message);
    }
    // Compared once at the end, so a grant slipping through any of the refusals above would show.
    EXPECT_EQ(Purse::Now(), before);
    EXPECT_EQ(Profile().INFINITY_AD_FREE(), 0);
}

TEST(Purchase, FindingTheStoreDownStartsItAgainForTheNextPress) {
    Game game(FreeEdition());
    // The outage has to be in place before the menu is entered, because the store is started on
    // the way there.
    game.GetWiring().app_store.outage = StoreFailure::kPurchasingUnavailable;
    game.MakeVeteran();
    game.EnterMenu();
    game.Wait(1.5);
    game.GetWiring().app_store.outage.reset();
    Order("diamond_00500");
    // The store is back, but the game still holds the failed start. This order is refused and
    // starts the store anew, which lets the next one through.
    ExpectRefusal(game, "Must initialize purchasing system.");
    Buy(game, "diamond_00500");
    EXPECT_EQ(Profile().DIAMOND(), 500);
}

TEST(Purchase, IsGrantedExactlyOnceWhenTheGameDiesRightAfterTheConfirmation) {
    TempFolder data;
    const GameSetup setup{.driver = {.data = data.Path(), .edition = Edition::kFree}};
    RunInChild([&] {
        Game game = WithStoreReady(setup);
        Order("diamond_00500");
        game.Click("store.confirm");
        // Leaves at once, without destructors or another frame, so nothing tidies up or saves on
        // the way out. The code is 0 if the pack was not yet granted, the moment this test is
        // about.
        _exit(Profile().DIAMOND() == 0 ? 0 : 1);
    });
    const auto expect_one_pack = [&] {
        const Game game = WithStoreReady(setup);
        EXPECT_EQ(Profile().DIAMOND(), 500);
    };
    // The first start grants the pack and the second must find 500 still, not 1000. A process of
    // its own for the first makes the second a true restart.
    RunInChild(expect_one_pack);
    expect_one_pack();
}

// The receipt of a purchase that the game did not live to grant goes to the account that paid, a guest's to the
// guest, and to nobody else who plays on that computer meanwhile.
TEST(Purchase, CutShortIsGrantedOnceAtTheNextStartOfTheAccountThatPaid) {
    const GameSetup ann{.driver = {.edition = Edition::kFree, .account = "ann:Ann"}};
    const GameSetup bob{.driver = {.edition = Edition::kFree, .account = "bob:Bob"}};
    const GameSetup guest{.driver = {.edition = Edition::kFree}, .guest = true};
    const struct {
        const char* name;
        GameSetup payer, other;
    } rows[] = {{"ann, then bob", ann, bob}, {"a guest, then ann", guest, ann}, {"ann, then a guest", ann, guest}};
    const auto money = [] { return std::pair(Profile().COIN(), Profile().DIAMOND()); };
    // Each row is copied, not referred to, because the folder made for this round is written into
    // both setups.
    for (auto [name, payer, other] : rows) {
        SCOPED_TRACE(name);
        const TempFolder data;
        payer.driver.data = other.driver.data = data.Path();
        RunInChild([&] {
            Game game = WithStoreReady(payer);
            Order("card_elite_trainer");
            game.Click("store.confirm");
            _exit(Profile().INFINITY_TRAINER() == 0 ? 0 : 1);
        });
        RunInChild([&] {
            Game game = WithStoreReady(other);
            // The other account comes first to the folder with the open receipt, and must neither
            // receive it nor use it up.
            EXPECT_EQ(money(), std::pair(0, 0));
            EXPECT_EQ(Profile().INFINITY_TRAINER(), 0);
            Buy(game, "diamond_00500");
            EXPECT_EQ(money(), std::pair(0, 500)) << "the other's receipt does not hold up a purchase";
        });
        // The first start grants the card's 300 coins and 400 diamonds. The second finds the same
        // sums, where a receipt granted twice would give 600 and 800.
        for (int start = 0; start < 2; ++start) {
            RunInChild([&] {
                const Game game = WithStoreReady(payer);
                EXPECT_EQ(money(), std::pair(300, 400));
                EXPECT_EQ(Profile().INFINITY_TRAINER(), 1);
            });
        }
    }
}

}  // namespace
