// The short walkthroughs that lead a new player from one screen to the next.

#include "game/collection/Overlay.h"
#include "game/collection/UIManualAnotherMode.h"
#include "game/collection/UIManualAttendanceOpen.h"
#include "game/collection/UIManualCoinBombBoxOpen.h"
#include "game/collection/UIManualShopBenefit.h"
#include "game/collection/UIManualShopOpenBox.h"
#include "game/collection/UIManualStartPlayReal.h"
#include "game/collection/UIManualStyle.h"
#include "platform/Templates.h"
#include "scene/Guide.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

// The coach speaks from the deck, so that the items stay in view. Each page points at the next tab, from above the
// names of the items.
void BuildCollectionTour(Node& node) {
    using Tour = UIManualStyle;
    constexpr Vec2 kCoachAt{-32, -69};
    auto& tour = node.Add<Tour>();
    Node& space = OverlaySpace(node, kLargeOverlayScale);
    // Fills one page and writes it to the holder, which is a field of the tour. The hand on the
    // tab and the OK button carry the same action, so either one moves the tour on. The coach's
    // label is returned for the caller to store.
    const auto page = [&](Handle<Node>& holder, const char* tab, void (Tour::*next)()) -> LabelWidget& {
        holder = GuidePage(space, "page");
        Image(*holder, "deck", {.at = {0, kDeckY}, .sprite = "ui_bar", .size = {280, 36}});
        // The last page passes nullptr: there is no further tab to point at, which leaves OK as
        // the way on.
        if (tab) PointAt(*holder, tab, {&tour, next}, kClear, HandFrom::kAbove);
        Button(*holder, "tour.next",
               {.at = {105, kDeckY},
                .size = {58, 26},
                .look = kYellow,
                .source = Translated(&TD::OK),
                .text_size = kLarge,
                .key = Key::kEnter},
               {&tour, next});
        return CoachSays(*holder, kCoachAt);
    };
    // A handler's name and the tab on the same page differ by one place. The first page points at
    // collection.bags but calls ButtonPress_Character, and the second points at collection.hits
    // but calls ButtonPress_Sandbag.
    tour.Label_Manual_Collection_1 = page(tour.ObjPage01, "collection.bags", &Tour::ButtonPress_Character);
    tour.Label_Manual_Collection_2 = page(tour.ObjPage02, "collection.hits", &Tour::ButtonPress_Sandbag);
    tour.Label_Manual_Collection_3 = page(tour.ObjPage03, "collection.places", &Tour::ButtonPress_Hit);
    tour.Label_Manual_Collection_4 = page(tour.ObjPage04, nullptr, &Tour::ButtonPress_Place);
}

void BuildGiftBoxGuide(Node& node) {
    auto& guide = node.Add<UIManualShopOpenBox>();
    Node& space = OverlaySpace(node);

    Node& first = GuidePage(space, "open the box");
    guide.Object_Content_1_OpenBox = first;
    // The id shop.gift has to match that of the shop's button. HandCaption takes what PointAt
    // returns and gives the label that is kept here.
    guide.Label_Open_Box = HandCaption(PointAt(first, "shop.gift", {&guide, &UIManualShopOpenBox::PressGiftBoxOpen}));

    // Until its button comes, this page leaves the gift in full view.
    guide.Object_Content_2_PressCollection = GuidePage(space, "see the gift");
    // A group inside the page, so the hand and the coach can stay away while the page itself is
    // already up. Both the page and this group have to be active for them to show.
    Node& onward = Group(*guide.Object_Content_2_PressCollection, "to the Collection", {.hidden = true});
    guide.Object_Content_2_Button_Manual = onward;
    guide.Label_Button_Tab_Style =
        HandCaption(PointAt(onward, "tab.collection", {&guide, &UIManualShopOpenBox::PressCollection}));
    guide.Label_Content_2_Button_Manual = CoachSays(onward, {0, 20});
}

void BuildCoinBoxGuide(Node& node) {
    using Guide = UIManualCoinBombBoxOpen;
    auto& guide = node.Add<Guide>();
    Node& space = OverlaySpace(node);

    // The coin box lies in the play menu, so this page first leads to the play tab, and the second
    // page can then point at the box.
    Node& first = GuidePage(space, "to the play menu");
    guide.Obj_Page_1_GotoPlayScene = first;
    guide.Label_Button_Tab_Play = HandCaption(PointAt(first, "tab.play", {&guide, &Guide::PressTabUIPlay}));
    guide.Label_Coin_Bomb_Box_Manual = CoachSays(first, {0, 20});

    Node& second = GuidePage(space, "open the box");
    guide.Obj_Page_2_OpenBox = second;
    // The result of PointAt is dropped, as this hand has no caption; the coach alone explains the
    // step.
    PointAt(second, "menu.coin-box", {&guide, &Guide::PressOpenCoinBombBox});
    guide.Label_Manual_Coin_Bomb_Box_Open = CoachSays(second, {10, 10});
}

void BuildAttendanceGuide(Node& node) {
    auto& guide = node.Add<UIManualAttendanceOpen>();
    Node& page = GuidePage(OverlaySpace(node), "page");
    // This guide has a single page and so no step that would turn to it. The guides with several
    // pages leave theirs as GuidePage made them.
    page.SetActive(true);
    PointAt(page, "menu.attendance", {&guide, &UIManualAttendanceOpen::ShowAttendancePanel});
    guide.Label_Attendance_Open = CoachSays(page, {-10, 10});
}

LabelWidget& PunchHint(Node& page, float x) {
    // The hint has a hand and a text but no action, so it shows where to press without taking the
    // press itself.
    Node& hint = Group(page, "hint", {.at = {x, -80}});
    Hand(hint, true);
    // The bubble is pulled a quarter of the way back to the middle of the screen: with the hand at
    // -116 it moves 29 to the right and stands at -87, and at 116 it stands at 87.
    auto& bubble = Image(hint, "bubble", {.at = {-x / 4, 33}, .sprite = "ui_bubble_dark", .size = {76, 16}});
    return Label(bubble, "hint", {.box = {68, 13}});
}

void BuildJabJabGuide(Node& node) {
    using Guide = UIManualAnotherMode;
    auto& guide = node.Add<Guide>();
    Node& space = OverlaySpace(node);

    guide.Obj_Manual_1 = GuidePage(space, "change the mode");
    // Points at the right arrow of the mode selector through its id. The press goes to the guide's
    // own handler, which is bound here, and the same holds for the start button on the next page.
    PointAt(*guide.Obj_Manual_1, "menu.mode-next", {&guide, &Guide::PressChamgeMode});
    guide.Label_Manual_Another_Mode = CoachSays(*guide.Obj_Manual_1, {0, -14});

    guide.Obj_Manual_2 = GuidePage(space, "start");
    PointAt(*guide.Obj_Manual_2, "menu.start", {&guide, &Guide::PressStartAnotherModeGame});
    guide.Label_Manual_Start_Play = CoachSays(*guide.Obj_Manual_2, {-24, 6});

    // This page lies over the play, and lets its touches through.
    guide.Obj_Manual_3 = Group(space, "the two punches", {.hidden = true});
    guide.Label_Manual_Attack_Left = PunchHint(*guide.Obj_Manual_3, -116);
    guide.Label_Manual_Attack_Right = PunchHint(*guide.Obj_Manual_3, 116);
}

void BuildRealPlayGuide(Node& node) {
    auto& guide = node.Add<UIManualStartPlayReal>();
    Node& page = GuidePage(OverlaySpace(node, kLargeOverlayScale), "page");
    // Shown at once, since this is the guide's one page.
    page.SetActive(true);
    // The same target as the second page of the other mode's guide, but with a handler of this
    // guide.
    PointAt(page, "menu.start", {&guide, &UIManualStartPlayReal::PressStartButton});
    guide.Label_Real_Start_Play = CoachSays(page, {-24, 6});
}

void BuildCoinCardAdvert(Node& node) {
    constexpr Vec2 kButton{76, 22};
    auto& advert = node.Add<UIManualShopBenefit>();
    // Dialog brings its own shade and pop, so unlike the guides above this overlay needs no page
    // and no hand.
    Node& window = Dialog(OverlaySpace(node, kLargeOverlayScale), {244, 122}, "ui_window_gold");
    Ribbon(window, {0, 60}, 130, Translated(&TD::MAIN_BUTTON_SHOP));
    // Built before the coins at the same spot, so that the light lies behind them.
    Image(window, "glow", {.at = {-85, 12}, .sprite = "ui_glow", .color = kGoldText});
    Image(window, "coins", {.at = {-85, 12}, .sprite = "shop_coins"});
    advert.Label_Manual_Text = Label(window, "guide", {.at = {-54, 10}, .box = {164, 72}, .align = Align::kLeft});
    // The buttons are 76 wide and stand at -44 and 44, which leaves 12 pixels between them. Enter
    // is bound to OK only; going back takes a press on the button.
    advert.Label_Button_Back =
        Button(window, "advert.back", {.at = {-44, -42}, .size = kButton, .look = kGray, .caption = true},
               {&advert, &UIManualShopBenefit::PressBack})
            .label;
    advert.Label_Button_OK =
        Button(window, "advert.ok",
               {.at = {44, -42}, .size = kButton, .look = kYellow, .caption = true, .key = Key::kEnter},
               {&advert, &UIManualShopBenefit::PressOk})
            .label;
}

}  // namespace

void RegisterOverlays() {
    // Pairs a template name with the function that fills its node. The functions run later, when a
    // template is asked for, so no screen has to exist yet. A name has to match the one used to
    // open the overlay.
    Templates::Register("Prefab/UI_Manual_STYLE", BuildCollectionTour);
    Templates::Register("Prefab/UI_Manual_SHOP_GIFT_BOX_OPEN", BuildGiftBoxGuide);
    Templates::Register("Prefab/UI_Manual_COIN_BOMB_BOX_OPEN", BuildCoinBoxGuide);
    Templates::Register("Prefab/UI_Manual_ATTENDANCE_OPEN", BuildAttendanceGuide);
    Templates::Register("Prefab/UI_Manual_ANOTHER_MODE", BuildJabJabGuide);
    Templates::Register("Prefab/UI_Manual_START_PLAY_REAL", BuildRealPlayGuide);
    Templates::Register("Prefab/UI_Manual_SHOP_BENEFIT", BuildCoinCardAdvert);
}
