/*
 * Builds the main menu in three steps: the bottom tabs, the play menu with its mode selector and
 * big buttons, and the icons in the upper corners. Each step makes its sliding panels first and
 * stores them in UI_Controller, then fills them and hands the widgets to the controller, to
 * UI_MenuPlay or to the language manager. CS_ManagerLanguage has to exist by then, because the
 * result of ins() is dereferenced while the tabs and the play menu are built.
 */
#include "game/texts/CS_ManagerLanguage.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_MenuMain.h"
#include "game/ui/UI_MenuPlay.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

constexpr Vec2 kBigButton{86, 26};
constexpr float kBigButtonsY = -36;

void BuildSaleBadge(ButtonWidget& shop_tab) {
    auto& badge = Image(shop_tab, "sale", {.at = {21, 13}, .sprite = "ui_badge", .size = {24, 10}});
    // UI_MenuMain is added to the tab's own node, so it shares that node's lifetime. The label
    // gets no text here.
    shop_tab.GetNode().Add<UI_MenuMain>().Label_Shop_Main_Sale_Rate =
        Label(badge, "sale rate", {.size = kSmall, .box = {20, 0}});
}

void BuildTabs(UI_Controller& ui) {
    ui.UI_MENU_BASE = Slider(ui, "tabs", kOrderBars);
    Grid& row = Row(PixelSpace(*ui.UI_MENU_BASE), "row", {0, kDeckY - 1}, 69);
    // The id is also the name by which the guides find a tab: they point at tab.play and
    // tab.collection, so a change of id has to be made there too.
    const auto tab = [&](const std::string& id, std::string_view icon, void (UI_Controller::*show)()) -> ButtonWidget& {
        return Button(row, id, {.size = {67, 28}, .look = kGray, .icon = icon, .caption = true, .text_size = 7},
                      {&ui, show});
    };
    auto& player = tab("tab.player", "big_player", &UI_Controller::Show_UI_Player);
    auto& collection = tab("tab.collection", "big_wardrobe", &UI_Controller::Show_UI_Style);
    auto& play = tab("tab.play", "big_glove", &UI_Controller::Show_UI_Play);
    auto& shop = tab("tab.shop", "big_shop", &UI_Controller::Show_UI_Shop);
    BuildSaleBadge(shop);

    ui.SpriteTab_Base_Player = player.face;
    ui.SpriteTab_Base_Style = collection.face;
    ui.SpriteTab_Base_Play = play.face;
    ui.SpriteTab_Base_Shop = shop.face;
    // Selects the play tab as the starting one, after the four faces are in place for the
    // controller to use.
    ui.Change_Base_Bottom_Tab(UI_Controller::MENU_PLAY);

    auto& texts = *CS_ManagerLanguage::ins();
    texts.Label_Main_Button_Player = player.label;
    texts.Label_Main_Button_Style = collection.label;
    texts.Label_Main_Button_Play = play.label;
    texts.Label_Main_Button_Shop = shop.label;
}

void BuildModeSelector(UI_MenuPlay& menu) {
    Node& selector = Group(menu, "mode", {.at = {0, 47}});
    Image(selector, "plate", {.sprite = "ui_panel", .size = {104, 22}});
    menu.Label_MenuPlay_Mode_Name = Label(selector, "mode name", {.at = {0, 3.5f}, .size = 9, .box = {96, 0}});
    menu.Label_MenuPlay_Mode_Order_Number =
        Label(selector, "mode number", {.at = {0, -5}, .size = kTiny, .color = kGoldText});

    // The sign of x picks the picture: -62 gives the left arrow, 62 the right one. The plate is
    // 104 wide and ends at 52, and an arrow 20 wide at 62 begins at 52, so the arrows touch the
    // plate without covering it.
    const auto arrow = [&](const std::string& id, float x, Key key, void (UI_MenuPlay::*step)()) {
        const char* icon = x < 0 ? "ui_arrow_left" : "ui_arrow_right";
        return Button(selector, id, {.at = {x, 0}, .size = {20, 24}, .icon = icon, .key = key}, {&menu, step}).icon;
    };
    arrow("menu.mode-previous", -62, Key::kLeft, &UI_MenuPlay::PressModeChangeLeft);
    menu.Sprite_Mode_Change_Right_Icon = arrow("menu.mode-next", 62, Key::kRight, &UI_MenuPlay::PressModeChangeRight);
    menu.tweenColor = Swing<TweenColor>(*menu.Sprite_Mode_Change_Right_Icon, kWhite, Color::Hex(0xff5040), 0.4f);
    // The swing would otherwise run from the start. It stays off until something enables it
    // through menu.tweenColor.
    menu.tweenColor->SetEnabled(false);
}

void BuildPlayMenu(UI_Controller& ui) {
    ui.UI_MENU_PLAY = Slider(ui, "play menu", kOrderMenus);
    Screen(*ui.UI_MENU_PLAY, kOrderMenus);
    // UI_MenuPlay sits on the pixel space inside the slider, so its children are laid out in
    // pixels while the slider moves them all together.
    auto& menu = PixelSpace(*ui.UI_MENU_PLAY).Add<UI_MenuPlay>();
    BuildModeSelector(menu);

    // Shares its centre and size with the start button, so a glow of 98 by 38 shows as a rim
    // around it.
    Halo(menu, {92, kBigButtonsY}, kBigButton, kWhite);
    // Two guides point at the id menu.start, and one at menu.mode-next, so these ids are shared
    // with the overlays.
    auto& start = Button(menu, "menu.start",
                         {.at = {92, kBigButtonsY},
                          .size = kBigButton,
                          .look = kBlue,
                          .caption = true,
                          .text_size = 14,
                          .key = Key::kEnter},
                         {&menu, &UI_MenuPlay::PressButton_Play});
    menu.Sprite_ManuPlay_Button_Play = start.face;
    auto& champs = Button(menu, "menu.champs",
                          {.at = {-92, kBigButtonsY},
                           .size = kBigButton,
                           .look = kRed,
                           .icon = "big_trophy",
                           .caption = true,
                           .text_size = 9},
                          {&ui, &UI_Controller::Press_StartButton_UI_Champs});
    CS_ManagerLanguage::ins()->Label_Button_Main_Play = start.label;
    CS_ManagerLanguage::ins()->Label_Button_Main_Champs = champs.label;
}

// The corners also hold the coin box (-120, 54), the daily quests (-122, 18) and the attendance (122, 24).
void BuildCorners(UI_Controller& ui) {
    ui.UI_MENU_PLAY_TOP_LEFT = Slider(ui, "play menu left", kOrderMenus);
    ui.UI_MENU_PLAY_TOP_RIGHT = Slider(ui, "play menu right", kOrderMenus);
    Node& left = PixelSpace(*ui.UI_MENU_PLAY_TOP_LEFT);
    Node& right = PixelSpace(*ui.UI_MENU_PLAY_TOP_RIGHT);

    // Belongs to the right promotion icon, which has the same centre and size, and so has to be
    // built before it. It starts hidden.
    ui.ObjLightingCrossMarketIcon = Halo(right, {87, 57}, {26, 26});
    ui.ObjLightingCrossMarketIcon->SetActive(false);
    ui.Sprite_Play_Tab_CrossmMarketing_Icon_LEFT =
        PromotionButton(left, "menu.promotion-left", {-87, 57}, {&ui, &UI_Controller::PressCrossMarketingIcon_Left});
    // The handle is the icon, so its parent has to be switched off for the button to go with it.
    // The right button is left as built.
    ui.Sprite_Play_Tab_CrossmMarketing_Icon_LEFT->GetNode().Parent()->SetActive(false);
    ui.Sprite_Play_Tab_CrossmMarketing_Icon_RIGHT =
        PromotionButton(right, "menu.promotion-right", {87, 57}, {&ui, &UI_Controller::PressCrossMarketingIcon_Right});
    ui.ObjCrossMarketingLighting = Image(right, "sparkle", {.at = {98, 68}, .sprite = "ui_sparkle_03"});
    // Fades from fully clear to full and back, with 0.7 seconds for each way.
    Swing<TweenAlpha>(*ui.ObjCrossMarketingLighting, 0.0f, 1.0f, 0.7f);

    auto& place = Button(right, "menu.place", {.at = {122, 57}, .size = {26, 26}, .look = kDark},
                         {&ui, &UI_Controller::ShowPlaceUpgradeInfo});
    // Has a fixed size but no sprite yet; the field is the way to set the picture later.
    ui.Sprite_Place_Upgrade_Info_Button = Image(place, "place", {.at = {0, 1}, .size = {20, 20}});
}

}  // namespace

void BuildMainMenu(UI_Controller& ui) {
    // The steps build separate sliders and don't read each other's fields, but all of them need
    // ui.UI_ROOT, under which Slider creates its group.
    BuildTabs(ui);
    BuildPlayMenu(ui);
    BuildCorners(ui);
}
