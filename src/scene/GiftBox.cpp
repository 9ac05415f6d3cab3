// The middle of the shop. When the box bursts the shop's front goes, and the gift stands on the track behind it.

#include "game/gameplay/SC_Sandbag.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/ui/UI_Controller.h"
#include "platform/Particles.h"
#include "platform/Templates.h"
#include "scene/RewardKit.h"
#include "scene/Screens.h"
#include "scene/World.h"

namespace {

using Shop = UI_MenuShop;

// Shared by the podium and the box, which hang from different parents, so that moving one moves
// the other. The podium's picture lies 2 lower, at -13.
constexpr float kPodiumY = -11;

// The shop moves these buttons by fixed distances. A stretched holder makes them fit the room that there is.
Node& Stretched(Parent parent, Vec2 at, float stretch) {
    Node& holder = Group(parent, "buttons", {.at = at});
    // Only x is stretched. Distances along y keep their size, and a button put in here comes out
    // too wide or too narrow until Unstretched corrects it.
    holder.scale.x = stretch;
    return holder;
}

// Cancels the x scale of the direct parent, so the button keeps its drawn width while its position
// still counts in stretched units. Under a holder of 0.6 the button gets 1 / 0.6, and the two
// multiply to 1. The button must already hang from its holder, the holder's scale must not be
// zero, and a scale set on the button earlier is overwritten.
ButtonWidget& Unstretched(ButtonWidget& button) {
    button.GetNode().scale.x = 1 / button.GetNode().Parent()->scale.x;
    return button;
}

void BuildStage(Node& front) {
    Image(front, "stage", {.at = {0, 4.5f}, .sprite = "ui_window_gold", .size = {98, 115}});
    Rays(front, {0, 10}, 84, kGoldText.WithAlpha(0.55f));
    Image(front, "podium", {.at = {0, kPodiumY - 2}, .sprite = "ui_podium"});
    Ribbon(front, {0, 54}, 96, Translated(&TD::GACHA));
}

void BuildMustNewGauge(Shop& shop, Node& pixels) {
    // The group has a sorting order one above that of the box's sprite, or the box could cover the
    // gauge.
    auto& gauge =
        Button(Group(pixels, "over the box", {.order = kOrderPages + 2}), "shop.must-new",
               {.at = {-3, 40}, .size = {70, 10}, .look = "ui_gauge"}, {&shop, &Shop::ShowGacha_MustNewRate_Manual});
    shop.Obj_Gauge_Must_New = gauge;
    // 66 by 6 inside a frame of 70 by 10 leaves a rim of 2 on every side.
    shop.Sprite_Gauge_Must_New_Front = Image(gauge, "chance", {.sprite = "ui_gauge_green", .size = {66, 6}});
    shop.Label_Gauge_Must_New = Label(gauge, "must new", {.size = kSmall, .box = {54, 0}});
    Image(gauge, "help", {.at = {35, 0}, .sprite = "icon_info"});
}

void BuildBox(Shop& shop, Node& pixels) {
    Node& box = Group(pixels, "box", {.at = {0, kPodiumY}});
    auto& sprite = box.Add<Sprite>();
    // The box hangs in pixel space, so one pixel of its picture has to measure one unit.
    sprite.units_per_pixel = 1;
    sprite.sorting_order = kOrderPages + 1;
    shop.Sprite_Animator_GachaBox = box.Add<SpriteAnimator>();
    shop.Sprite_Animator_GachaBox->library = Assets::LoadLibrary("Gacha/Box");
}

// Fills two layouts for the open button: one that shares the row with the friends button, and one
// that has the row to itself.
void BuildOpenButtons(Shop& shop, Node& front) {
    constexpr float kY = -35;
    auto& open =
        Unstretched(Button(Stretched(front, {0, kY}, 0.6f), "shop.gift",
                           {.size = {53, 28}, .look = kYellow, .key = Key::kEnter}, {&shop, &Shop::OpenGachaBox}));
    shop.Button_Gacha_Open = open;
    // In the holder's units, which the stretch narrows.
    shop.open_beside_friends.Put(open.GetNode(), {30, 0});
    shop.open_alone.Put(open.GetNode(), {0, 0});
    // The style asks for no caption, so the label is made here, higher up to leave room for the
    // price. The button and the shop share this one label.
    shop.Label_Text_Gacha_Open = open.label = Label(open, "shop.gift", {.at = {0, 7}, .box = {48, 0}});
    Image(open, "well", {.at = {0, -4}, .sprite = "ui_pill", .size = {42, 12}});
    Image(open, "coin", {.at = {-13, -4}, .sprite = "menu_ui_gold_01"});
    shop.Label_Gotcha_Need_Cost = Label(open, "cost", {.at = {5, -4}, .box = {26, 0}, .color = kGoldText});

    // Hangs straight from the front and not from the holder, so its place is in plain units and
    // needs no correction.
    auto& friends = Button(front, "shop.friends", {.at = {-27, kY}, .size = {35, 28}, .look = kGreen},
                           {&shop, &Shop::PressButton_FriendCoin_Show});
    shop.Button_Friend_Coin = friends;
    Image(friends, "icon", {.at = {0, 10}, .sprite = "icon_friends"});
    shop.Label_Text_Friendshop_Coin = Label(friends, "shop.friends", {.at = {0, -4}, .size = kTiny, .box = {33, 15}});
}

void BuildResultCard(Shop& shop, Node& pixels) {
    Node& result = Group(pixels, "result", {.hidden = true});
    shop.Gacha_Type_Info = result;
    // A group of its own lets the rays have another sorting order than the card, though both are
    // shown and hidden with the result.
    Rays(Group(result, "behind the gift", {.order = kOrderMarker}), {0, -12}, 170, kGoldText.WithAlpha(0.7f));
    auto& card = Image(result, "card", {.at = {0, 59}, .sprite = "ui_window_gold", .size = {150, 26}});
    shop.Sprite_GachaResult_Gift_Type_Icon = Image(card, "kind", {.at = {-60, 0}});
    shop.Label_GachaResult_Gift_Name = Label(card, "gift name", {.at = {8, 0}, .size = kLarge, .box = {116, 20}});

    Node& news = Group(pixels, "new gift", {.hidden = true});
    shop.Obj_NewGacha = news;
    news.Add<ParticleSystem>(
        ParticleSettings{.sprites = {"ui_sparkle_01", "ui_sparkle_02", "ui_sparkle_03", "ui_sparkle_04"},
                         .rate = 16,
                         .area = {170, 90},
                         .lifetime = {0.4f, 0.7f}});
    auto& star = Image(news, "star", {.at = {80, 58}, .sprite = "ui_burst"});
    Label(star, "new", {.box = {24, 0}, .color = kGoldText, .source = Translated(&TD::NEW_ENG)});
    // The swing runs from -14 to 4 degrees, so the star leans by 5 on average and does not rock
    // about the upright.
    Swing<TweenRotation>(star, Vec3{0, 0, -14}, Vec3{0, 0, 4}, 0.4f);
}

// Both buttons start hidden. The holder and the layouts only settle where they stand, not which of
// them is seen.
void BuildResultButtons(Shop& shop, Node& pixels) {
    Node& holder = Stretched(pixels, {0, -8}, 2.8f);
    const auto button = [&](const char* id, std::string_view look, Key key, void (Shop::*press)()) -> ButtonWidget& {
        const ButtonStyle style{
            .size = {72, 21}, .look = look, .caption = true, .text_size = kLarge, .key = key, .hidden = true};
        // The style's caption gives each button the label that is handed to the shop below.
        return Unstretched(Button(holder, id, style, {&shop, press}));
    };
    auto& use = button("shop.gift-use", kYellow, Key::kEnter, &Shop::OkGachaBox);
    // Without a key, so that Enter has one meaning while both buttons are shown.
    auto& put_away = button("shop.gift-keep", kBlue, Key::kNone, &Shop::OkGachaBoxDontUseIt);
    shop.Button_Gacha_OK = use;
    shop.Label_Text_Gacha_Use = use.label;
    shop.Button_Gacha_OK_DONT_UST_IT = put_away;
    shop.Label_Text_Gacha_Ok = put_away.label;
    // In the holder's units, which the stretch widens.
    shop.result_with_choice.Put(put_away.GetNode(), {-30, -35}).Put(use.GetNode(), {30, -35});
    // Places the use button alone. The other one stays where it was, so it has to be hidden in
    // this layout.
    shop.result_alone.Put(use.GetNode(), {0, -35});
}

SC_Sandbag& BuildBagPreview() {
    // The prefab must be registered before this runs, as the instance is used at once.
    auto& bag = *Templates::Instantiate<SC_Sandbag>(std::string(UNIT::PATH_PREFAB) + "Pref_Sandbag");
    bag.Sprite_Sandbag->sorting_order = kOrderFighter;
    bag.SetActive(false);
    return bag;
}

}  // namespace

void BuildGiftBox(UI_Controller& ui) {
    // The shop and its front must exist by now. What hangs from the front goes away with it, so
    // the box, the gauge and the result get the shop's pixel space.
    Shop& shop = *ui.menuShop;
    BuildStage(*shop.Obj_Shop_Front);
    BuildOpenButtons(shop, *shop.Obj_Shop_Front);

    Node& pixels = PixelSpace(shop);
    BuildBox(shop, pixels);
    BuildMustNewGauge(shop, pixels);
    BuildResultCard(shop, pixels);
    BuildResultButtons(shop, pixels);
    shop.Object_GachaHitEffectPosition = Group(pixels, "hit effect", {.at = {0, -8}});
    shop.Shop_Show_Sandbag = BuildBagPreview();
}
