/*
 * Fills the shop with prices, benefits and owned cards, and starts purchases by product name. Init
 * hides the shop and sets the cards by what the profile owns; the texts are written by OnFrame
 * whenever the language code differs from the last one written. One table ties each trainer price
 * to its product, so that the price shown and the product bought change together. The referral
 * button is decided apart from the rest, in RefreshInfo.
 */
#include "game/rewards/UI_MenuShop.h"

#include "game/frame/KeloConfig.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_Recommendation.h"
#include "game/texts/CS_ManagerLanguage.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

namespace {

// Prices are amounts in won, which the texts turn into the player's currency.
struct Sale {
    // The discount is a percentage written by hand, not computed from the two prices, so all three
    // must be changed together.
    int discount, old_price, price;
    const char* struck_color = "[A0A3CD]";

    void Write(LabelWidget& discount_label, LabelWidget& price_label) const {
        const std::string struck = std::string(struck_color) + "[s]" + TD::GetPriceString(old_price) + "[/s]\n";
        // Without a discount the struck old price is left out, and the parent of the discount
        // label is hidden below.
        price_label.SetText((discount > 0 ? struck : "") + "[ffffff][b]" + TD::GetPriceString(price));
        discount_label.SetText(TD::GetDiscountRate(discount));
        discount_label.GetNode().Parent()->SetActive(discount > 0);
    }
};

constexpr Sale kDoubleCardSale{40, 5500, 3300};
constexpr Sale kQuadrupleCardSale{55, 22000, 9900};
constexpr Sale kOctupleCardSale{40, 55000, 33000, "[787A91]"};

// Each sale rate has its own product as well as its own price.
struct TrainerOffer {
    const char* product;
    Sale sale;
};

// None for a sale rate that this version does not know.
const TrainerOffer* CurrentTrainerOffer() {
    static constexpr TrainerOffer kOffers[] = {
        {"card_elite_trainer", {67, 3300, 1100}},
        {"card_elite_trainer_2", {34, 3300, 2200}},
        {"card_elite_trainer_3", {0, 3300, 3300}},
    };
    const int rate = KeloConfig::SHOP_SALE_RATE_TRAINER;
    // Rates count from 1, so rate 2 picks the product at 2200 with a 34 percent discount.
    return rate >= 1 && rate <= std::ssize(kOffers) ? &kOffers[rate - 1] : nullptr;
}

// Gives 0 when there is nothing to promote: an unknown rate, a trainer already owned, or the paid
// edition.
int TrainerDiscount() {
    const TrainerOffer* offer = CurrentTrainerOffer();
    return offer && Profile().INFINITY_TRAINER() == 0 && !OS_Support::IsPaidEdition() ? offer->sale.discount : 0;
}

// Looks at the first card not yet owned, in the order x2, x4, x8. An owner of x2 alone gets 55,
// and an owner of all three gets 0.
int CoinCardDiscount() {
    if (Profile().INFINITY_DOUBLE_COIN() == 0) return kDoubleCardSale.discount;
    if (Profile().INFINITY_QUADRUPLE_COIN() == 0) return kQuadrupleCardSale.discount;
    return Profile().INFINITY_OCTUPLE_COIN() == 0 ? kOctupleCardSale.discount : 0;
}

// The paid edition shows only the lines that hold for it: a coin card's third line is about ads, which it does
// not have, and it comes with the trainer but not with the diamonds and coins that buying the card grants.
std::string ForEdition(const std::string& benefits, std::string_view cut_from) {
    // Cuts just before the first occurrence of the marker, so the same characters earlier in a
    // translation would cut too much. Without the marker, find returns npos and the whole text
    // stays.
    return OS_Support::IsPaidEdition() ? benefits.substr(0, benefits.find(cut_from)) : benefits;
}

std::string CoinCardForEdition(const std::string& benefits) { return ForEdition(benefits, "3."); }

void Purchase(const char* product) { OS_Support::Ins()->IAB_Purchasing_Init(product, -1); }

// The card stays visible as owned; it can no longer be pressed, and its price is hidden.
void MarkOwned(ButtonWidget& card, Node& price_tag) {
    card.SetEnabled(false);
    price_tag.SetActive(false);
}

bool OffersReferral() {
    constexpr int kEnoughFriends = 5;
    DB_PlayerGameData& profile = Profile();
    const bool has_drawn = profile.GACHA_RANDOM_USING_COUNT() >= 2;
    // All three conditions must hold, so a player with 5 friends but 4 rewards collected still
    // sees the offer.
    const bool used_up = profile.RECOMMENDATION_REGISTERATION() >= 1 &&
                         profile.RECOMMENDATION_GET() >= kEnoughFriends &&
                         profile.RECOMMENDATION_GET_REWARD() >= kEnoughFriends;
    return UI_Recommendation::IsSwitchedOn() && !OS_Support::GPGS_GUEST_LOGIINED && has_drawn && !used_up;
}

}  // namespace

// At trainer rate 2 with x2 owned and x4 not, this compares 34 with 55 and gives 55.
int UI_MenuShop::BestDiscount() { return std::max(TrainerDiscount(), CoinCardDiscount()); }

void UI_MenuShop::Init() {
    Singleton<UI_MenuShop>::Register(this);
    SetActive(false);
    InitGiftBox();
    ShowOwnedPerks();
    RefreshInfo();
}

void UI_MenuShop::ShowOwnedPerks() {
    // Twice the current factor names the next card to sell: 1 gives x2, 4 gives x8, and 8 gives
    // 16, which ShowCoin_Multiple treats as everything owned.
    ShowCoin_Multiple(Profile().CoinCardFactor() * 2);
    if (Profile().INFINITY_TRAINER() == 1 || OS_Support::IsPaidEdition()) DismissTrainerButton();
    if (Profile().INFINITY_AD_FREE() == 1) Object_TopADGoneText->SetActive(false);
}

void UI_MenuShop::OnFrame() {
    StepGiftBox();
    if (LC == CS_ManagerLanguage::LC) return;
    // Remembered before writing, so the texts are rewritten once for each change and not every
    // frame.
    LC = CS_ManagerLanguage::LC;
    InitText();
}

void UI_MenuShop::RefreshInfo() {
    const bool offered = OffersReferral();
    Button_Friend_Coin->SetActive(offered);
    (offered ? open_beside_friends : open_alone).Apply();
}

void UI_MenuShop::InitShopOut() {
    // An opening still under way is moved on before its result is cleared.
    if (isGachaOpening) OkGachaBoxNext(2);
    ClearResult();
}

void UI_MenuShop::ShowCoin_Multiple(int MULTIPLE) {
    // Any value but 2 and 4 shows the x8 card, so that one card remains visible even when there is
    // nothing left to sell.
    const bool last = MULTIPLE != 2 && MULTIPLE != 4;
    Button_Buy_Coin_x2->SetActive(MULTIPLE == 2);
    Button_Buy_Coin_x4->SetActive(MULTIPLE == 4);
    Button_Buy_Coin_x8->SetActive(last);
    // 8 itself means that x8 is still for sale; 16 marks it as owned.
    if (last && MULTIPLE != 8) MarkOwned(*Button_Buy_Coin_x8, *Button_Buy_Coin_x8_Just_Button);
}

void UI_MenuShop::DismissTrainerButton() { MarkOwned(*Button_Buy_Trainer, *Button_Buy_Trainer_Just_Button); }

void UI_MenuShop::InitText() {
    const TD& texts = Texts();
    Label_Text_Friendshop_Coin->SetText(texts.RECOMMENDATION_TITLE_FRIENDSHIP_COIN);
    Label_Text_Gacha_Open->SetText(texts.SHOP_GACHA_OPEN);
    Label_Text_Gacha_Ok->SetText(texts.OK);
    Label_Text_Gacha_Use->SetText(texts.USE);
    Label_Text_TopAdFree->SetText(texts.SHOP_AD_FREE_TEXT);
    WriteTrainerCard();
    WriteCoinCards();
    WriteDiamondPacks();
}

void UI_MenuShop::WriteTrainerCard() {
    Label_Text_Trainer_Title->SetText(Texts().SHOP_TRAINER_TITLE);
    Label_Text_Trainer_Text->SetText(ForEdition(Texts().SHOP_TRAINER_TEXT, "2."));
    // With an unknown sale rate the price and discount labels keep what they had, and
    // Purchase_Premium does nothing either.
    if (const TrainerOffer* offer = CurrentTrainerOffer()) {
        offer->sale.Write(*Label_Text_Trainer_Discount, *Label_Text_Trainer_Price);
    }
}

void UI_MenuShop::WriteCoinCards() {
    const TD& texts = Texts();
    Label_Text_Coin_X2_Title->SetText(texts.SHOP_COIN_X2_TITLE);
    Label_Text_Coin_X4_Title->SetText(texts.SHOP_COIN_X4_TITLE);
    Label_Text_Coin_X8_Title->SetText(texts.SHOP_COIN_X8_TITLE);
    Label_Text_Coin_X2_Text->SetText(CoinCardForEdition(texts.SHOP_COIN_X2_TEXT));
    Label_Text_Coin_X4_Text->SetText(CoinCardForEdition(texts.SHOP_COIN_X4_TEXT));
    Label_Text_Coin_X8_Text->SetText(CoinCardForEdition(texts.SHOP_COIN_X8_TEXT));
    // The three sales are fixed here, unlike the trainer's, which follows the configured rate.
    kDoubleCardSale.Write(*Label_Text_Coin_X2_Discount, *Label_Text_Coin_X2_Price);
    kQuadrupleCardSale.Write(*Label_Text_Coin_X4_Discount, *Label_Text_Coin_X4_Price);
    kOctupleCardSale.Write(*Label_Text_Coin_X8_Discount, *Label_Text_Coin_X8_Price);
}

void UI_MenuShop::WriteDiamondPacks() {
    const TD& texts = Texts();
    Label_Text_Diamond_Title->SetText(texts.SHOP_DIAMOND);
    Label_Text_Diamond_500->SetText(texts.SHOP_DIAMOND_500);
    Label_Text_Diamond_1000->SetText(texts.SHOP_DIAMOND_1000);
    Label_Text_Diamond_4000->SetText(texts.SHOP_DIAMOND_4000);
    Label_Text_Diamond_20000->SetText(texts.SHOP_DIAMOND_20000);
    // These amounts are for display. Purchase is given the product name and not the price, so a
    // pack's price and its product must be kept in step by hand.
    Label_Text_Diamond_Price_500->SetText(TD::GetPriceString(5500));
    Label_Text_Diamond_Price_1000->SetText(TD::GetPriceString(11000));
    Label_Text_Diamond_Price_4000->SetText(TD::GetPriceString(33000));
    Label_Text_Diamond_Price_20000->SetText(TD::GetPriceString(55000));
}

void UI_MenuShop::Purchase_Premium() {
    // Reads the offer again at the press, by the same rule that wrote the card.
    if (const TrainerOffer* offer = CurrentTrainerOffer()) Purchase(offer->product);
}

// The strings identify what is bought, so they must stay exactly as the store knows them.
void UI_MenuShop::Purchase_Coin_x2() { Purchase("card_coin_double"); }
void UI_MenuShop::Purchase_Coin_x4() { Purchase("card_coin_quadruple"); }
void UI_MenuShop::Purchase_Coin_x8() { Purchase("card_coin_octuple"); }
void UI_MenuShop::Purchase_Diamond_500() { Purchase("diamond_00500"); }
void UI_MenuShop::Purchase_Diamond_1000() { Purchase("diamond_01000"); }
void UI_MenuShop::Purchase_Diamond_4000() { Purchase("diamond_04000_re"); }
void UI_MenuShop::Purchase_Diamond_20000() { Purchase("diamond_20000"); }

// The shop just opens and closes this panel; RefreshInfo decides whether the friends button is
// there to press.
void UI_MenuShop::PressButton_FriendCoin_Show() { UI_Recommendation::Ins()->Show(); }
void UI_MenuShop::PressButton_FriendCoin_Exit() { UI_Recommendation::Ins()->Dismiss(); }
