/*
 * Draws gifts from the shop's box and checks the kind, the item, the price of 200 coins and what
 * happens to repeats. A draw is fixed by the account's seed and by GACHA_RANDOM_USING_COUNT, a
 * position that moves on by two a draw; positions 0, 2 and 4 are the guided first draws.
 * GACHA_MUST_NEW_RATE grows with repeats, and at 100 the next draw looks for something not yet
 * owned. The tests set these values directly to reach a given draw, then read the result from the
 * card on the screen.
 */
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Sandbag.h"
#include "game/rewards/Claims.h"
#include "game/rewards/GiftKind.h"
#include "game/rewards/UI_MenuShop.h"
#include "platform/Sprites.h"

namespace {

using Gift = std::pair<std::string, int>;

// A collection is a string with one digit per item, '1' meaning owned. A '0' at index 7 therefore
// means that item 7 is missing.
const std::string kEverything(60, '1');

Game InShop(PrefValues profile = {}, PrefValues prefs = {{"REVIEW_AFTER_NEW_GACHA", 1}}) {
    // emplace leaves an existing entry alone, so a test that passes its own USER_COIN keeps it.
    // The default pref marks the rating question as already asked, which keeps its popup out of
    // the other tests.
    profile.emplace("USER_COIN", 100'000);
    Game game = AtMainMenu({.prefs = prefs, .profile = profile});
    game.Click("tab.shop");
    return game;
}

PrefValues OwningEverything() {
    return {{"COLLECTION_CHARACTER_01", kEverything},
            {"COLLECTION_SANDBAG_01", kEverything},
            {"COLLECTION_HIT_01", kEverything},
            {"COLLECTION_PLACE_01", kEverything}};
}

// Opens the box and waits for the result's buttons. The gift is told by its name on the card.
Gift Draw(Game& game) {
    DoubleTap(game, "shop.gift");
    EXPECT_TRUE(game.WaitUntil([] { return UI_MenuShop::Ins()->Button_Gacha_OK->IsActive(); }));
    for (const GiftKind& kind : GiftKind::All()) {
        // The icon tells the kind, and the name is then looked up among that kind's items. Names
        // therefore have to differ within a kind for the index to be right.
        if (UI_MenuShop::Ins()->Sprite_GachaResult_Gift_Type_Icon->SpriteName() != kind.icon) continue;
        const std::string shown = game.TextOf("gift name");
        for (const int item : kind.Item().Items()) {
            if (kind.Item().name(item) == shown) return {kind.icon, item};
        }
    }
    return {};
}

Gift DrawAndUse(Game& game) {
    const Gift gift = Draw(game);
    // A repeat announces its diamonds in a popup, which has to go before the button below it is
    // pressed.
    TakePopups(game);
    game.Click("shop.gift-use");
    return gift;
}

const std::string kCharacter = "shop_menu_01", kBag = "shop_menu_02", kHit = "shop_menu_03", kPlace = "shop_menu_05";

TEST(GiftBox, TheFirstDrawsAreACharacterABagAndAHit) {
    Game game = InShop();
    for (const auto& [position, kind] : {std::pair{0, kCharacter}, {2, kBag}, {4, kHit}}) {
        Profile().SetGACHA_RANDOM_USING_COUNT(position);
        const auto [drawn_kind, item] = DrawAndUse(game);
        EXPECT_EQ(drawn_kind, kind);
        EXPECT_EQ(kind == kCharacter ? Profile().CURRENT_CHARACTER_INDEX
                  : kind == kBag     ? Profile().CURRENT_SANDBAG_INDEX
                                     : Profile().CURRENT_HIT_INDEX,
                  item);
    }
    EXPECT_EQ(Profile().COIN(), 100'000 - 3 * 200);
    // Three items owned from the start and the three gifts.
    EXPECT_EQ(Profile().GetTotal_My_Character() + Profile().GetTotal_My_Sandbag() + Profile().GetTotal_My_Hit(), 6);
}

TEST(GiftBox, FirstCharactersComeFromTheEarlyOnesThatTheBoxMayGive) {
    Game game = InShop();
    for (int seed = 0; seed < 40; ++seed) {
        Profile().SetGACHA_RANDOM_SEED(seed);
        Profile().SetGACHA_RANDOM_USING_COUNT(0);
        Profile().SetGACHA_MUST_NEW_RATE(0);
        // With the animation stopped and the box opened by a direct call, forty draws follow one
        // another without waiting for frames. Their 8000 coins are well within the 100'000 at
        // hand.
        UI_MenuShop::Ins()->Sprite_Animator_GachaBox->Stop();
        UI_MenuShop::Ins()->OpenGachaBox();
    }
    // These characters are outside the box's pool; 13 can still come from a forced first item.
    for (const int character : {13, 14, 26, 27, 28, 29})
        EXPECT_FALSE(Profile().IsAvailable_Character(character)) << character;
    EXPECT_GT(Profile().GetTotal_My_Character(), 12);
}

TEST(GiftBox, TheSequenceBelongsToTheAccount) {
    Game game = InShop(OwningEverything());
    std::vector<int> weights;
    for (const GiftKind& kind : GiftKind::All()) weights.push_back(kind.Weight());
    // Nine fighters in ten weigh, and every bag, hit and place.
    EXPECT_THAT(weights,
                ElementsAre(DB_Character::kCount * 9 / 10, DB_Sandbag::kCount, DB_Hit::kCount, DB_Place::kCount));

    const auto three_gifts_from = [&](int position) {
        Profile().SetGACHA_RANDOM_USING_COUNT(position);
        // Elements of a braced list are evaluated from left to right, so the three draws keep
        // their order. They take positions 10 to 15, clear of those that start at 20. Since
        // everything is owned, the first round changes nothing that the second could draw.
        return std::array{DrawAndUse(game), DrawAndUse(game), DrawAndUse(game)};
    };
    const auto gifts = three_gifts_from(10);
    EXPECT_EQ(three_gifts_from(10), gifts);
    EXPECT_NE(three_gifts_from(20), gifts);
}

TEST(GiftBox, ARepeatReturnsDiamondsAndIsOnlyLentUntilTheShopIsLeft) {
    Game game = InShop(OwningEverything());
    const int diamonds = Profile().DIAMOND();
    Profile().SetGACHA_RANDOM_USING_COUNT(2);
    // At 98 this one repeat is enough to fill the rate to 100.
    Profile().SetGACHA_MUST_NEW_RATE(98);
    const Gift gift = Draw(game);
    EXPECT_THAT(TakePopups(game), testing::HasSubstr("(DIAMONDS +2)"));
    EXPECT_EQ(Profile().DIAMOND(), diamonds + 2);
    EXPECT_EQ(UI_Controller::Ins()->Label_Gem->Text(), std::to_string(diamonds + 2));
    EXPECT_FALSE(game.FindButton("shop.gift-keep"));
    EXPECT_EQ(gift, Gift(kBag, Profile().CURRENT_SANDBAG_INDEX));

    game.Click("tab.play");
    // The bag was in use while the shop was open, but leaving puts back the one chosen before,
    // although the account owns both.
    EXPECT_EQ(Profile().CURRENT_SANDBAG_INDEX, 0);
    game.Click("tab.shop");
    game.WaitFor("shop.gift");
    EXPECT_EQ(game.TextOf("must new"), "NEW 100%");
    EXPECT_FALSE(game.FindButton("shop.gift-use"));
}

// Position 2 would normally give the forced bag 40. The full rate goes first and finds place 7,
// the one missing item that the box may give, and is then back at 0. Hit 8 is missing too but
// outside the pool, hence the index of -1.
TEST(GiftBox, AFullRateGivesWhatIsMissingEvenOverAForcedItem) {
    PrefValues profile = OwningEverything();
    profile["COLLECTION_PLACE_01"] = "111111101111111";
    profile["COLLECTION_HIT_01"] = "111111110" + kEverything;  // never given by the box
    profile["GACHA_MUST_NEW_RATE"] = 100;
    profile["GACHA_RANDOM_USING_COUNT"] = 2;
    Game game = InShop(profile);
    KeloConfig::SHOP_GACHA_FIRST_TIME_SANDBAG = 40;
    EXPECT_EQ(DrawAndUse(game), Gift(kPlace, 7));
    EXPECT_EQ(Profile().CURRENT_PLACE_INDEX, 7);
    EXPECT_EQ(Profile().GACHA_MUST_NEW_RATE(), 0);
    EXPECT_FALSE(game.FindButton("shop.must-new"));
    EXPECT_EQ(UI_MenuShop::GetMustNewGacha_Index(ItemKind::kHit), -1);
}

// A pool that counts an item which the box may not give leaves the must-new rule with nothing to choose.
TEST(GiftBox, AMustNewKindWithNothingToGiveFallsBackToTheSequence) {
    PrefValues profile = OwningEverything();
    profile["COLLECTION_HIT_01"] = "111111110" + kEverything;
    profile["GACHA_MUST_NEW_RATE"] = 100;
    profile["GACHA_RANDOM_USING_COUNT"] = 10;
    Game game = InShop(profile);
    // Hit 8 now counts as available, so hits are chosen as the kind, yet no item can be picked for
    // it. The draw has to end as an ordinary repeat that pays diamonds and moves the position from
    // 10 to 12.
    DB_Hit::listIndex_Hit_Gacha.front().push_back(8);
    ASSERT_EQ(Profile().GetTotal_Gacha_Available_Hit(), 1);
    const int diamonds = Profile().DIAMOND();

    const auto [kind, item] = DrawAndUse(game);
    EXPECT_EQ(kind, kHit);
    EXPECT_THAT(item, AllOf(Ge(1), Not(8)));
    EXPECT_EQ(Profile().DIAMOND(), diamonds + KeloConfig::SHOP_GACHA_SAME_ADD_DIAMOND);
    EXPECT_EQ(Profile().GACHA_RANDOM_USING_COUNT(), 12);
}

TEST(GiftBox, TheServerMayForceAnyFirstItemThatExists) {
    Game game = InShop();
    KeloConfig::SHOP_GACHA_FIRST_TIME_CHARACTER = 13;
    // An index equal to kCount is ignored, and the second draw gives a bag from the ordinary
    // sequence.
    KeloConfig::SHOP_GACHA_FIRST_TIME_SANDBAG = DB_Sandbag::kCount;  // past the last bag
    EXPECT_EQ(DrawAndUse(game), Gift(kCharacter, 13));
    EXPECT_EQ(Profile().GACHA_RANDOM_USING_COUNT(), 2);
    EXPECT_EQ(DrawAndUse(game).first, kBag);
    EXPECT_FALSE(Profile().IsAvailable_Sandbag(DB_Sandbag::kCount));
}

// Keeping the old fighter refuses the use of the new one, not its ownership.
TEST(GiftBox, ADeclinedCharacterIsOwnedButNotStoredAsTheCurrentOne) {
    Game game = InShop();
    const Gift gift = Draw(game);
    game.Click("shop.gift-keep");
    EXPECT_TRUE(Profile().IsAvailable_Character(gift.second));
    EXPECT_EQ(game.ProfileInt("CURRENT_CHARACTER_INDEX"), 0);
}

TEST(GiftBox, TooFewCoinsDrawNothing) {
    // One coin short of the price.
    Game game = InShop({{"USER_COIN", 199}});
    game.Click("shop.gift");
    EXPECT_TRUE(game.Shows(Words().SHOP_GACHA_NEED_MORE_COIN));
    EXPECT_EQ(Profile().COIN(), 199);
    EXPECT_EQ(Profile().GACHA_RANDOM_USING_COUNT(), 0);
}

TEST(GiftBox, AsksForARatingOnceAfterTheThirdNewGift) {
    Game game = InShop({}, {});
    // Fixed items that are not owned at the start make sure the first two gifts are new, so that
    // the question falls on the third.
    KeloConfig::SHOP_GACHA_FIRST_TIME_CHARACTER = KeloConfig::SHOP_GACHA_FIRST_TIME_SANDBAG = 5;
    for (int gift = 1; gift <= 4; ++gift) {
        DrawAndUse(game);
        EXPECT_EQ(TakePopups(game), gift == 3 ? Words().PLEASE_RATING_FOR_ME_P1 : "") << gift;
        // What follows the question is cleared as well, so that the fourth gift can be seen to ask
        // nothing.
        if (gift == 3) TakePopups(game);
    }
    EXPECT_EQ(Prefs::GetInt("REVIEW_AFTER_NEW_GACHA"), 1);
}

}  // namespace
