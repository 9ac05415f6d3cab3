/*
 * Builds the cells of the Collection and the previews that stand in them, as templates registered
 * by name. A cell is a card with captions and a buy button, put together from shared helpers; its
 * preview is a separate node with the figure or effect and the frame that marks the chosen one.
 * The two are made apart but have to line up, so both take their measures from the same Card
 * constants. Cells are laid out in design pixels and previews in world units, and the conversions
 * between them are made here.
 */
#include "scene/CollectionCells.h"

#include "game/collection/Style_Dummy_Aura.h"
#include "game/collection/Style_Dummy_Character.h"
#include "game/collection/Style_Dummy_Hit.h"
#include "game/collection/Style_Dummy_Place.h"
#include "game/collection/Style_Dummy_Sandbag.h"
#include "game/collection/UI_Dummy_Aura.h"
#include "game/collection/UI_Dummy_Character.h"
#include "game/collection/UI_Dummy_Hit.h"
#include "game/collection/UI_Dummy_Place.h"
#include "game/collection/UI_Dummy_Sandbag.h"
#include "platform/Format.h"
#include "platform/Sprites.h"
#include "platform/Templates.h"
#include "scene/Kit.h"
#include "scene/Previews.h"

namespace {

// Heights are design pixels on the screen.
constexpr float kCardWidth = 75;
// Bottom and top are measured from the cell's origin, which is therefore not the card's middle.
// With the usual top of 56 the card is 106 high and centred on 3; with the place card's top of 32
// it is 82 high and centred on -9.
constexpr float kCardBottom = -50;
constexpr float kCardTop = 56;
constexpr float kPlaceCardTop = 32;  // lower, to leave a view of the place behind it
constexpr float kPodiumY = -24;
constexpr float kFooterY = -38;
constexpr Vec2 kFooterSize{69, 20};
constexpr float kPriceScale = 0.53f;  // the cell sets the width of its price in finer units

constexpr int kOrderCaptions = 202;  // above the hit effects

// The measures that a cell and its preview share. Changing `top` moves the card, its name plate,
// its order number and the preview's frame and star together.
struct Card {
    const char* kind;  // in the names of its buttons
    std::string_view look;
    float top = kCardTop;

    constexpr Vec2 Centre() const { return {0, (top + kCardBottom) / 2}; }
    constexpr Vec2 Size() const { return {kCardWidth, top - kCardBottom}; }
};

constexpr Card kCharacterCard{"character", "ui_card"};
constexpr Card kSandbagCard{"bag", "ui_card_green"};
constexpr Card kHitCard{"hit", "ui_card_red"};
constexpr Card kAuraCard{"aura", "ui_card_purple"};
constexpr Card kPlaceCard{"place", "ui_card", kPlaceCardTop};

void BuildFooter(CollectionCell& cell, Node& captions, const Card& card, Action buy) {
    // The owned mark and the buy button lie on the same spot, and both are built visible. The cell
    // has to show one and hide the other.
    auto& owned =
        Image(captions, "owned", {.at = {0, kFooterY}, .sprite = "ui_inset", .size = kFooterSize - Vec2{2, 6}});
    Image(owned, "check", {.sprite = "mini_check"});

    auto& button = Button(captions, std::string("collection.buy-") + card.kind,
                          {.at = {0, kFooterY}, .size = kFooterSize, .look = kYellow}, std::move(buy));
    cell.Button_Buy = button;
    // The price is set in a space scaled by 0.53, so its size of 15 comes out at about 8 design
    // pixels, and its box of 72 by 29 at about 38 by 15.
    Node& fine = Group(button, "fine", {.at = {0, 1}, .scale = kPriceScale});
    // One label serves as the button's own and as the cell's price, so a change made through
    // either handle shows in both.
    cell.Label_Dummy_Price = button.label = Label(fine, "price", {.size = 15, .box = {72, 29}});
    cell.Label_Dummy_Price->smallest_share = 0.57f;
}

// What all cells have. Returns the node for whatever must lie over the preview.
Node& BuildCard(CollectionCell& cell, const Card& card, Action select, Action buy) {
    // Selecting comes first, then the row scrolls to the cell. `select` is copied into the
    // closure, while the cell is held by reference, which works because the button is a child of
    // that cell. `scrolls` is followed at the time of the tap, so it may be set after the card is
    // built.
    const auto tap = [&cell, select] {
        select();
        cell.dragScrollView->scrolls->CentreOn(cell.GetNode());
    };
    auto& area = Button(cell, std::string("collection.") + card.kind,
                        {.at = card.Centre(), .size = card.Size(), .look = card.look}, tap);
    area.sinks = false;
    cell.dragScrollView = area;

    // The captions have a sorting order of their own, because the preview is drawn between the
    // card and its texts. Whatever must stay readable over the preview belongs under this node.
    Node& captions = Group(cell, "captions", {.order = kOrderCaptions});
    Image(captions, "name plate", {.at = {0, card.top - 8}, .sprite = "ui_plate", .size = {69, 11}});
    cell.Label_Dummy_Order =
        Label(captions, "order", {.at = {-33, card.top - 18}, .size = 5, .align = Align::kLeft, .color = kDimText});
    BuildFooter(cell, captions, card, std::move(buy));
    return captions;
}

// Returns the label of its name.
LabelWidget& BuildPricedCard(PricedCell& cell, const Card& card, Action select) {
    // The card comes first, because the currency icon below is hung from the buy button that it
    // creates.
    Node& captions = BuildCard(cell, card, std::move(select), {&cell, &PricedCell::PressBuyButton});
    cell.Sprite_Dummy_Price_Icon = Image(*cell.Button_Buy, "currency", {.at = {-27, 1}});
    cell.SpriteAnimation_Price_Icon = cell.Sprite_Dummy_Price_Icon->GetNode().Add<ImageAnimation>();
    // The four frames of the currency icon, numbered from 1 with two digits. They are put in the
    // list in playing order.
    for (int frame = 1; frame <= 4; ++frame)
        cell.SpriteAnimation_Price_Icon->sprites.push_back("stick_icon_" + Padded(frame, 2));
    return Label(captions, std::string(card.kind) + " name", {.at = {0, card.top - 8}, .size = 7, .box = {66, 12}});
}

// The podium hangs from the cell and not from the captions, so that the figure can stand in front
// of it. It lies a pixel below `kPodiumY`, the height at which Stand puts the figure's feet.
void AddPodium(CollectionCell& cell) {
    Image(cell, "glow", {.at = {0, 8}, .sprite = "ui_glow", .color = kWhite.WithAlpha(0.25f)});
    Image(cell, "podium", {.at = {0, kPodiumY - 1}, .sprite = "ui_podium"});
}

void BuildCharacterCell(Node& node) {
    auto& cell = node.Add<UI_Dummy_Character>();
    cell.Label_Character_Name =
        BuildPricedCard(cell, kCharacterCard, {&cell, &UI_Dummy_Character::SetSelectThisCharacter});
    AddPodium(cell);
}

void BuildSandbagCell(Node& node) {
    auto& cell = node.Add<UI_Dummy_Sandbag>();
    cell.Label_Sandbag_Name = BuildPricedCard(cell, kSandbagCard, {&cell, &UI_Dummy_Sandbag::SetSelectThisSandbag});
    AddPodium(cell);
}

void BuildHitCell(Node& node) {
    // Where the effect bursts, brought from the preview's world units to the cell's pixels. It is
    // rounded when used, so that the target is drawn on whole pixels.
    constexpr float kBurstY = (ItemPreview::kHeightInRow + Style_Dummy_Hit::kBurstHeight) / kWorldUnitsPerPixel;
    auto& cell = node.Add<UI_Dummy_Hit>();
    cell.Label_Hit_Name = BuildPricedCard(cell, kHitCard, {&cell, &UI_Dummy_Hit::SetSelectThisHit});
    Image(cell, "stage", {.at = {0, 6}, .sprite = "ui_inset", .size = {67, 70}});
    Image(cell, "target", {.at = {0, std::round(kBurstY)}, .sprite = "collection_target"});
}

void BuildAuraCell(Node& node) {
    auto& cell = node.Add<UI_Dummy_Aura>();
    // The aura has no name label or currency icon, so it skips BuildPricedCard and binds its own
    // buy handler. An icon takes the place of the name, at the height of the name plate: 56 - 8 =
    // 48.
    Node& captions =
        BuildCard(cell, kAuraCard, {&cell, &UI_Dummy_Aura::setSelectThisAura}, {&cell, &UI_Dummy_Aura::pressBuyButton});
    Image(captions, "icon", {.at = {0, kCardTop - 8}, .sprite = "icon_aura"});
    AddPodium(cell);
}

void BuildPlaceCell(Node& node) {
    auto& cell = node.Add<UI_Dummy_Place>();
    cell.Label_Place_Name = BuildPricedCard(cell, kPlaceCard, {&cell, &UI_Dummy_Place::SetSelectThisPlace});
    // At -9 the picture sits in the middle of the place card, (32 - 50) / 2. It gets no sprite
    // here.
    cell.Sprite_Place_Icon = Image(cell, "picture", {.at = {0, -9}});
}

// Its marker is a gold frame round the cell.
template <class Preview>
Preview& BuildPreview(Node& node, const Card& card) {
    auto& preview = node.Add<Preview>();
    // The marker undoes two things: the preview's height in the row and its world units. Inside
    // it, the card's own pixel measures can be used again, so the frame lands on the card. Its
    // order is one above the captions, so that they do not cover it.
    Node& marker = Group(node, "selected",
                         {.at = {0, -ItemPreview::kHeightInRow},
                          .scale = kWorldUnitsPerPixel,
                          .order = kOrderCaptions + 1,
                          .hidden = true});
    preview.Object_Select_Circle = marker;
    // Two pixels wider than the card, one on either side: 77 against 75. With a cell pitch of 78,
    // the frame still keeps clear of the neighbouring card.
    auto& frame =
        Image(marker, "frame", {.at = card.Centre(), .sprite = "collection_chosen", .size = card.Size() + Vec2{2, 0}});
    Swing<TweenColor>(frame, kWhite, Color::Hex(0xffc880), 0.5f);
    Image(marker, "star", {.at = {28, card.top - 20}, .sprite = "mini_star"});
    return preview;
}

// Where a preview's figure stands. It is a little smaller than on the track, to fit between its name and its price.
Node& Stand(Node& preview) {
    // The podium's height is turned from pixels into world units, and the preview's own height in
    // the row is taken off. Leaving out either step would lift or sink the figure from its podium.
    return Group(preview, "stand",
                 {.at = {0, kPodiumY * kWorldUnitsPerPixel - ItemPreview::kHeightInRow}, .scale = 0.75f});
}

void BuildCharacterPreview(Node& node) {
    auto& preview = BuildPreview<Style_Dummy_Character>(node, kCharacterCard);
    AddFighterLayers(preview, Stand(node), kOrderPreviews);
    // The animator is set by AddFighterLayers, so this line has to follow it.
    preview._sprite = preview._animator->GetSprite();
}

void BuildSandbagPreview(Node& node) {
    auto& preview = BuildPreview<Style_Dummy_Sandbag>(node, kSandbagCard);
    // A bag needs a single sprite and its animator, on one node, where a fighter is built from
    // layers.
    Node& bag = Stand(node).Child("bag");
    preview._sprite = bag.Add<Sprite>();
    preview._sprite->sorting_order = kOrderPreviews;
    preview._animator = bag.Add<SpriteAnimator>();
}

void BuildAuraPreview(Node& node) {
    AddFighterLayers(BuildPreview<Style_Dummy_Aura>(node, kAuraCard), Stand(node), kOrderPreviews);
}

}  // namespace

// Has to run before the first cell or preview is made from a template. The names are the keys for
// finding them, so a name changed here must be changed wherever it is asked for. Hits and places
// need no figure, so their previews are just the component and its marker.
void RegisterCollectionCells() {
    Templates::Register("Prefab/UI_Dummy_Character", BuildCharacterCell);
    Templates::Register("Prefab/UI_Dummy_Sandbag", BuildSandbagCell);
    Templates::Register("Prefab/UI_Dummy_Hit", BuildHitCell);
    Templates::Register("Prefab/UI_Dummy_Aura", BuildAuraCell);
    Templates::Register("Prefab/UI_Dummy_Place", BuildPlaceCell);
    Templates::Register("Prefab/Style_Dummy_Character", BuildCharacterPreview);
    Templates::Register("Prefab/Style_Dummy_Sandbag", BuildSandbagPreview);
    Templates::Register("Prefab/Style_Dummy_Hit", [](Node& node) { BuildPreview<Style_Dummy_Hit>(node, kHitCard); });
    Templates::Register("Prefab/Style_Dummy_Aura", BuildAuraPreview);
    Templates::Register("Prefab/Style_Dummy_Place",
                        [](Node& node) { BuildPreview<Style_Dummy_Place>(node, kPlaceCard); });
}
