/*
 * Builds the popup that offers championship coins: a dialog with a title, a close button and a row
 * of four cards. Each card comes from an entry of kOffers, whose member pointers tell BuildOffer
 * which labels of the popup to fill and which method a click calls, so a new offer needs an entry
 * but no code here. ui.menuChamps must already be set, as the popup is stored in it.
 */
#include "game/champs/UI_MenuChamps.h"
#include "game/champs/UI_PopUp_ChampsCoin.h"
#include "game/ui/UI_Controller.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

using Popup = UI_PopUp_ChampsCoin;

// `button` names the sprite behind the price. That tag is a plain image: the click belongs to the
// whole card.
struct Offer {
    const char* id;
    std::string_view card, goods, button;
    Handle<LabelWidget> Popup::*amount, Popup::*price;
    void (Popup::*take)();
};

constexpr Offer kOffers[] = {
    {"champs-coins.ad", "ui_card_green", "big_video", kGreen, &Popup::Label_PopUp_ChampsCoin_AD,
     &Popup::Label_PopUp_ChampsCoin_Price_AD, &Popup::ShowRewardedAD_ChampsCoin},
    {"champs-coins.100", "ui_card", "shop_tickets_1", kDark, &Popup::Label_PopUp_ChampsCoin_100,
     &Popup::Label_PopUp_ChampsCoin_Price_100, &Popup::Purchase_ChampsCoin_100},
    {"champs-coins.300", "ui_card_purple", "shop_tickets_2", kDark, &Popup::Label_PopUp_ChampsCoin_300,
     &Popup::Label_PopUp_ChampsCoin_Price_300, &Popup::Purchase_ChampsCoin_300},
    {"champs-coins.unlimited", "ui_card_gold", "shop_tickets_3", kDark, &Popup::Label_PopUp_ChampsCoin_10000,
     &Popup::Label_PopUp_ChampsCoin_Price_10000, &Popup::Purchase_ChampsCoin_10000},
};

void BuildOffer(Popup& popup, Grid& row, const Offer& offer) {
    auto& card = Button(row, offer.id, {.size = {58, 86}, .look = offer.card}, {&popup, offer.take});
    card.face->card = true;
    Image(card, "glow", {.at = {0, 19}, .sprite = "ui_glow", .color = kWhite.WithAlpha(0.45f)});
    Image(card, "goods", {.at = {0, 19}, .sprite = offer.goods});
    popup.*offer.amount = Label(card, "amount", {.at = {0, -6}, .size = 12, .box = {46, 0}, .color = kGoldText});
    auto& tag = Image(card, "tag", {.at = {0, -27}, .sprite = offer.button, .size = {50, 24}});
    popup.*offer.price = Label(tag, "price", {.at = {0, 1}, .size = 7, .box = {44, 20}});
}

}  // namespace

void BuildChampsCoinPopup(UI_Controller& ui) {
    auto& popup = Layer(ui, "champs coins", kOrderWindows, true).Add<Popup>();
    ui.menuChamps->uiPopUpChampsCoin = popup;

    Node& window = Dialog(popup, {258, 110});
    popup.Label_PopUp_ChampsCoin_Title = Ribbon(window, {0, 54}, 190);
    Button(window, "champs-coins.close", {.at = {124, 51}, .size = {20, 20}, .icon = "ui_close"},
           {&popup, &Popup::Dismiss});
    // Cards 58 wide at a pitch of 61 leave gaps of 3, and four of them take 241 of the window's
    // 258. The row is empty here, so it is laid out again after the loop.
    Grid& row = Row(window, "offers", {0, -4}, 61);
    for (const Offer& offer : kOffers) BuildOffer(popup, row, offer);
    row.Reposition();
}
