/*
 * Lays out the Collection: a bar of five tabs with a random toggle on one slider, and a page of
 * five scrolling rows on another. It makes no cells; it leaves empty grids and preview holders in
 * the fields of the UI_Controller and registers the templates from which cells can be made. Each
 * row is built by the same helper, and its parts are handed back as references that are tied into
 * the controller's fields. The sliders have to exist before anything is built under them.
 */
#include <tuple>

#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/CollectionCells.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

constexpr float kTabsY = 65;
constexpr float kTabHeight = 16;
constexpr float kPageWidth = 280;
constexpr float kScrollBarY = -52;

// One tab, described by pointers to members, so that a single loop can wire five different
// captions, handlers and light handles. A null `caption` makes a tab with an icon and no text.
struct Tab {
    const char* id;
    float width;
    const char* icon;
    std::string TextFields::*caption;
    void (UI_Controller::*show)();
    Handle<Node> UI_Controller::*light;
};

// In order from left to right. The widths come to 234 and the four gaps between them to 4, so the
// tabs run from -138 to 100; a wider tab would push the last one under the random toggle, which
// begins at 101.
constexpr Tab kTabs[] = {
    {"collection.characters", 60, "shop_menu_01", &TD::STYLE_TAB_CHARACTER, &UI_Controller::Show_Tab_Style_Character,
     &UI_Controller::Style_Tab_Character_Light},
    {"collection.bags", 62, "shop_menu_02", &TD::STYLE_TAB_SANDBAG, &UI_Controller::Show_Tab_Style_Sandbag,
     &UI_Controller::Style_Tab_Sandbag_Light},
    {"collection.hits", 46, "shop_menu_03", &TD::STYLE_TAB_HIT, &UI_Controller::Show_Tab_Style_Hit,
     &UI_Controller::Style_Tab_Hit_Light},
    {"collection.auras", 20, "shop_menu_04", nullptr, &UI_Controller::Show_Tab_Style_Aura,
     &UI_Controller::Style_Tab_Aura_Light},
    {"collection.places", 46, "shop_menu_05", &TD::STYLE_TAB_PLACE, &UI_Controller::Show_Tab_Style_Place,
     &UI_Controller::Style_Tab_Place_Light},
};

void BuildTabs(UI_Controller& ui, Node& bar) {
    // The left edge of the next tab. Positions are centres, so half the width is added: the first
    // tab is centred on -138 + 30 = -108, and the second begins at -138 + 60 + 1 = -77.
    float left = -138;
    for (const Tab& tab : kTabs) {
        const Vec2 at{left + tab.width / 2, 0}, size{tab.width, kTabHeight};
        auto& button = Button(bar, tab.id,
                              {.at = at,
                               .size = size,
                               .look = kDark,
                               .icon = tab.icon,
                               .source = tab.caption ? Translated(tab.caption) : nullptr,
                               .text_size = 6},
                              {&ui, tab.show});
        // The light is as large as the button and hangs from its face. It begins hidden, and its
        // handle goes into the controller field that the table names for this tab.
        ui.*tab.light = Image(*button.face, "light", {.sprite = kYellow, .size = size, .hidden = true});
        left += tab.width + 1;
    }
}

void BuildRandomToggle(UI_Controller& ui, Node& bar) {
    auto& toggle = Button(bar, "collection.random", {.at = {120, 0}, .size = {38, kTabHeight}},
                          {&ui, &UI_Controller::StyleRandomPushButton});
    Image(toggle, "dice", {.at = {-11, 0}, .sprite = "icon_dice"});
    // Both states lie on the same spot and are built visible, so whoever sets the toggle has to
    // hide one of them.
    ui.objSpriteAnimationButton_RandomOn = Image(toggle, "on", {.at = {7, 0}, .sprite = "ui_toggle_on"});
    ui.objSpriteAnimationButton_RandomOff = Image(toggle, "off", {.at = {7, 0}, .sprite = "ui_toggle_off"});
}

Node& BuildScrollBar(Node& page, ScrollView& view) {
    constexpr float kLength = 270, kThumb = 36;
    Node& bar = Group(page, "scroll bar", {.at = {0, kScrollBarY}, .hidden = true});
    Image(bar, "track", {.size = {kLength, 2}, .color = kWhite.WithAlpha(0.2f)});
    auto& thumb = Image(bar, "thumb", {.size = {kThumb, 2}, .color = kGoldText}).GetNode().Add<ScrollThumb>();
    thumb.view = view;
    // The thumb's centre stops half a thumb short of the track's end: (270 - 36) / 2 = 117, and
    // 117 + 18 is the track's half length of 135.
    thumb.end.x = (kLength - kThumb) / 2;
    thumb.start.x = -thumb.end.x;
    return bar;
}

// A row's scroll view, grid, holder of previews and scroll bar.
std::tuple<ScrollView&, Grid&, Node&, Node&> BuildRow(Node& page, const std::string& kind) {
    ScrollView& view = Scroller(page, "collection." + kind + "-row", {}, {kPageWidth, 112});
    view.margin = 3;
    // The five rows share one place on the page, so they begin inactive. The scroll bar hangs from
    // the page and not from the view, so it has to be shown and hidden separately.
    view.SetActive(false);
    auto& grid = Group(*view.content, "cells").Add<Grid>();
    grid.cell.x = kCellPitch;
    // Below the view, which clips them, but not a part of what it scrolls.
    Node& previews = Group(view, "previews", {.scale = 1 / kWorldUnitsPerPixel});
    return {view, grid, previews, BuildScrollBar(page, view)};
}

void BuildRows(UI_Controller& ui, Node& page) {
    // Most kinds keep their grids and preview holders in lists, and `emplace_back` adds the empty
    // handle that the tie then fills. Running this twice would append a second entry. The aura row
    // has plain handles instead.
    std::tie(ui.Style_ScrollView_Dummies_Character, ui.Style_Grid_Dummies_Character.emplace_back(),
             ui.Object_Preview_Dummies_Character.emplace_back(), ui.Obj_ScrollBar_Character) =
        BuildRow(page, "character");
    std::tie(ui.Style_ScrollView_Dummies_Sandbag, ui.Style_Grid_Dummies_Sandbag.emplace_back(),
             ui.Object_Preview_Dummies_Sandbag.emplace_back(), ui.Obj_ScrollBar_Sandbag) = BuildRow(page, "bag");
    std::tie(ui.Style_ScrollView_Dummies_Hit, ui.Style_Grid_Dummies_Hit.emplace_back(),
             ui.Object_Preview_Dummies_Hit.emplace_back(), ui.Obj_ScrollBar_Hit) = BuildRow(page, "hit");
    std::tie(ui.Style_ScrollView_Dummies_Aura, ui.Style_Grid_Dummies_Aura, ui.Object_Preview_Dummies_Aura,
             ui.Obj_ScrollBar_Aura) = BuildRow(page, "aura");
    std::tie(ui.Style_ScrollView_Dummies_Place, ui.Style_Grid_Dummies_Place.emplace_back(),
             ui.Object_Preview_Dummies_Place.emplace_back(), ui.Obj_ScrollBar_Place) = BuildRow(page, "place");
}

}  // namespace

void BuildCollection(UI_Controller& ui) {
    ui.UI_MENY_STYLE_TAB = Slider(ui, "collection tabs", kOrderHud, UI_Controller::TARGET_POS_TOP);
    Node& bar = Group(PixelSpace(*ui.UI_MENY_STYLE_TAB), "bar", {.at = {0, kTabsY}});
    BuildTabs(ui, bar);
    BuildRandomToggle(ui, bar);

    ui.UI_MENU_STYLE = Slider(ui, "collection", kOrderPages, UI_Controller::TARGET_POS_LEFT);
    Screen(*ui.UI_MENU_STYLE, kOrderPages);
    BuildRows(ui, PixelSpace(*ui.UI_MENU_STYLE));
    RegisterCollectionCells();
}
