/*
 * Lays out the shop page: upgrade cards on the left, diamond packs on the right and a note above
 * them. BuildShop makes the sliding page, adds the shop component and its front node, then has the
 * builders hang their widgets below that node. The tables kCards and kPacks tie each entry to its
 * purchase method and, by member pointers, to the shop's fields that receive the widgets.
 */
#include "game/rewards/UI_MenuShop.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/RewardKit.h"
#include "scene/Screens.h"

namespace {

using Shop = UI_MenuShop;
using LabelField = Handle<LabelWidget> Shop::*;

constexpr float kColumnX = 94, kColumnWidth = 88;

struct Card {
    const char *id, *look, *picture;
    float y, height;
    void (Shop::*purchase)();
    Handle<ButtonWidget> Shop::*button;
    // These share one type, so an initialiser in the wrong order still compiles and fills the
    // wrong label.
    LabelField title, text, discount, price;
    Handle<Node> Shop::*price_tag = nullptr;  // of a card that stays on show once it is owned
};

// The three coin cards share one place, y -25 with height 62, and cover one another if several are
// active. Their top edge at 6 meets the trainer card's bottom, 34.5 - 28.5 = 6.
constexpr Card kCards[] = {
    {"shop.trainer", "ui_card_red", "shop_trainer", 34.5f, 57, &Shop::Purchase_Premium, &Shop::Button_Buy_Trainer,
     &Shop::Label_Text_Trainer_Title, &Shop::Label_Text_Trainer_Text, &Shop::Label_Text_Trainer_Discount,
     &Shop::Label_Text_Trainer_Price, &Shop::Button_Buy_Trainer_Just_Button},
    {"shop.coins-x2", "ui_card_green", "shop_card_x2", -25, 62, &Shop::Purchase_Coin_x2, &Shop::Button_Buy_Coin_x2,
     &Shop::Label_Text_Coin_X2_Title, &Shop::Label_Text_Coin_X2_Text, &Shop::Label_Text_Coin_X2_Discount,
     &Shop::Label_Text_Coin_X2_Price},
    {"shop.coins-x4", "ui_card", "shop_card_x4", -25, 62, &Shop::Purchase_Coin_x4, &Shop::Button_Buy_Coin_x4,
     &Shop::Label_Text_Coin_X4_Title, &Shop::Label_Text_Coin_X4_Text, &Shop::Label_Text_Coin_X4_Discount,
     &Shop::Label_Text_Coin_X4_Price},
    {"shop.coins-x8", "ui_card_purple", "shop_card_x8", -25, 62, &Shop::Purchase_Coin_x8, &Shop::Button_Buy_Coin_x8,
     &Shop::Label_Text_Coin_X8_Title, &Shop::Label_Text_Coin_X8_Text, &Shop::Label_Text_Coin_X8_Discount,
     &Shop::Label_Text_Coin_X8_Price, &Shop::Button_Buy_Coin_x8_Just_Button},
};

struct Pack {
    void (Shop::*purchase)();
    LabelField amount, price;
};

// The position in the table picks the picture number and the place on the shelf.
constexpr Pack kPacks[] = {
    {&Shop::Purchase_Diamond_500, &Shop::Label_Text_Diamond_500, &Shop::Label_Text_Diamond_Price_500},
    {&Shop::Purchase_Diamond_1000, &Shop::Label_Text_Diamond_1000, &Shop::Label_Text_Diamond_Price_1000},
    {&Shop::Purchase_Diamond_4000, &Shop::Label_Text_Diamond_4000, &Shop::Label_Text_Diamond_Price_4000},
    {&Shop::Purchase_Diamond_20000, &Shop::Label_Text_Diamond_20000, &Shop::Label_Text_Diamond_Price_20000},
};

void BuildCard(Shop& shop, const Card& row) {
    // The text ends a pixel clear of the card sprites' border, lest its last line seem to run onto it.
    constexpr float kHeadHeight = 32, kBorder = 6, kClearance = 1;
    auto& card =
        Button(*shop.Obj_Shop_Front, row.id,
               {.at = {-kColumnX, row.y}, .size = {kColumnWidth, row.height}, .look = row.look}, {&shop, row.purchase});
    card.face->card = true;
    // The dot binds tighter than .*, so this reads the member pointer from the row and then
    // applies it to the shop.
    shop.*row.button = card;

    Node& head = Group(card, "head", {.at = {0, (row.height - kHeadHeight) / 2}});
    Image(head, "picture", {.at = {-23, 0}, .sprite = row.picture});
    shop.*row.title = Label(head, "title", {.at = {19, 8}, .size = 7, .box = {44, 13}, .color = kGoldText});
    // Heights are measured from the card's middle. A card 57 high gives -3.5 and -21.5, a box of
    // 18; one 62 high gives -1 and -24, a box of 23. Either box is centred on -12.5.
    const float text_top = row.height / 2 - kHeadHeight, text_bottom = kBorder + kClearance - row.height / 2;
    shop.*row.text = Label(card, "benefits",
                           {.at = {-40, (text_top + text_bottom) / 2},
                            .size = kTiny,
                            .box = {81, text_top - text_bottom},
                            .align = Align::kLeft});

    Image(head, "owned", {.at = {19, -7}, .sprite = "icon_check"});
    // Stands in the same spot as the check mark. The price and the sale badge are its children, so
    // a handle to the tag covers them too.
    auto& tag = Image(head, "price", {.at = {19, -7}, .sprite = kYellow, .size = {42, 18}});
    shop.*row.price = Label(tag, "price", {.at = {0, 1}, .size = 7, .box = {38, 16}});
    auto& sale = Image(tag, "sale", {.at = {-53, 21}, .sprite = "ui_badge", .size = {22, 10}});
    shop.*row.discount = Label(sale, "discount", {.size = kSmall, .box = {19, 0}});
    // Null for the x2 and x4 cards, and applying a null member pointer is undefined.
    if (row.price_tag) shop.*row.price_tag = tag;
}

void BuildPacks(Shop& shop) {
    auto& shelf = Image(*shop.Obj_Shop_Front, "diamonds",
                        {.at = {kColumnX, 4.5f}, .sprite = "ui_panel", .size = {kColumnWidth, 115}});
    shop.Label_Text_Diamond_Title = Label(shelf, "title", {.at = {0, 50}, .box = {80, 0}, .color = kGoldText});
    for (int i = 0; i < std::ssize(kPacks); ++i) {
        const std::string number = std::to_string(i + 1), picture = "shop_diamonds_" + number;
        // Two by two: i = 0 and 1 form the upper row, 2 and 3 the lower. A fifth pack would land
        // on the third one's place.
        const Vec2 at{i % 2 == 0 ? -21.0f : 21.0f, i < 2 ? 19.5f : -30.5f};
        auto& pack = Button(shelf, "shop.diamonds-" + number, {.at = at, .size = {41, 49}, .look = "ui_card"},
                            {&shop, kPacks[i].purchase});
        Image(pack, "picture", {.at = {0, 8}, .sprite = picture});
        Image(pack, "plate", {.at = {0, -6}, .sprite = "ui_plate", .size = {37, 10}});
        shop.*kPacks[i].amount = Label(pack, "amount", {.at = {0, -6}, .box = {35, 0}});
        auto& tag = Image(pack, "price", {.at = {0, -16.5f}, .sprite = kGreen, .size = {37, 12}});
        shop.*kPacks[i].price = Label(tag, "price", {.at = {0, 1}, .size = kSmall, .box = {33, 0}});
    }
}

void BuildAdsNote(Shop& shop) {
    // The lower edge, 68 - 5 = 63, meets the top of the trainer card, 34.5 + 28.5 = 63.
    auto& note = Image(*shop.Obj_Shop_Front, "ads note", {.at = {0, 68}, .sprite = "ui_plate", .size = {276, 10}});
    shop.Object_TopADGoneText = note;
    shop.Label_Text_TopAdFree = Label(note, "ads note", {.size = kSmall, .box = {268, 0}, .color = kGreenText});
}

}  // namespace

void BuildShop(UI_Controller& ui) {
    ui.UI_MENU_SHOP = Slider(ui, "shop", kOrderPages, UI_Controller::TARGET_POS_RIGHT);
    Screen(*ui.UI_MENU_SHOP, kOrderPages);
    ui.UI_MENU_SHOP->isWhenOut_ActiveFalse = true;
    auto& shop = ui.UI_MENU_SHOP->GetNode().Add<Shop>();
    ui.menuShop = shop;
    shop.SetActive(false);  // Or it would write its prices behind the title, before the server has set them.
    // BuildCard, BuildPacks and BuildAdsNote dereference this handle, so it must be set before
    // they run.
    shop.Obj_Shop_Front = PixelSpace(shop);
    for (const Card& card : kCards) BuildCard(shop, card);
    BuildPacks(shop);
    BuildAdsNote(shop);
}
