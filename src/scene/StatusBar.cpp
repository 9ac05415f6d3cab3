/*
 * Builds the status bar and the ranking strip beneath it, and gives the controller handles to the
 * parts that change. Each of the two has a Slider of its own, so one can move without the other.
 * BuildStatusBar makes the bar node first; the account, the perks and the purses then fill it from
 * left to right at fixed x positions.
 */
#include "game/texts/CS_ManagerLanguage.h"
#include "game/ui/UI_AutoRefresher.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_TopStatusbar.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

constexpr float kBarY = 82;
constexpr float kStripY = 67;
constexpr Vec2 kIconButton{18, 16};

// A count on a pill; pressing it leads to the shop.
ButtonWidget& Purse(UI_Controller& ui, Parent bar, const std::string& id, float x, std::string_view icon) {
    auto& purse = Button(bar, id, {.at = {x, 0}, .size = {52, 12}, .look = "ui_pill"},
                         {&ui, &UI_Controller::Statusbar_Button_Coin});
    Image(purse, "icon", {.at = {-23, 0}, .sprite = icon});
    // Right-aligned at 22, so a longer count grows towards the icon; the box of 37 ends at -15.
    purse.label = Label(purse, id, {.at = {22, 0}, .box = {37, 0}, .align = Align::kRight, .text = "0"});
    return purse;
}

void BuildAccount(UI_Controller& ui, Node& bar) {
    Image(bar, "account", {.at = {-103, 0}, .sprite = "ui_pill", .size = {62, 12}});
    Image(bar, "face", {.at = {-131, 0}, .sprite = "icon_player"});
    ui.Label_GPGS_NICKNAME = Label(bar, "nickname", {.at = {-98, 0}, .size = kSmall, .box = {48, 0}});
    ShowsAName(*ui.Label_GPGS_NICKNAME);
    // Whoever knows the id can sign in with it, so it stays off the screen.
    ui.Label_GPGS_ID = Label(bar, "account id", {.hidden = true});
}

void BuildPerks(UI_Controller& ui, Node& bar) {
    // The field keeps the button's icon, not the button, and so does the one for the coin card
    // below.
    ui.Sprite_Statusbar_Trainer =
        Button(bar, "status.trainer", {.at = {-60, 0}, .size = kIconButton, .icon = "up_menu_unlimited_01"},
               {&ui, &UI_Controller::Statusbar_Show_Continue_Ticketl})
            .icon;
    ui.Sprite_Statusbar_MultipleCoin =
        Button(bar, "status.coin-card", {.at = {-40, 0}, .size = kIconButton, .icon = "up_menu_double_01"},
               {&ui, &UI_Controller::Statusbar_Show_ActionPoint})
            .icon;
}

void BuildPurses(UI_Controller& ui, Node& bar) {
    auto& diamonds = Purse(ui, bar, "status.diamonds", 2, "icon_diamond");
    auto& coins = Purse(ui, bar, "status.coins", 60, "icon_coin");

    auto& parts = bar.Add<UI_TopStatusbar>();
    parts.UI_TOP_STATUSBAR_DIAMOND = diamonds;
    parts.UI_TOP_STATUSBAR_COIN = coins;
    ui.uiAutoRefresher = bar.Add<UI_AutoRefresher>();
    // The controller and the refresher share one label, so a text set through either shows in the
    // purse. The refresher must be added first, as it is dereferenced here.
    ui.uiAutoRefresher->Label_User_Gem = ui.Label_Gem = diamonds.label;
    ui.uiAutoRefresher->Label_User_Coin = ui.Label_PassionCoin = coins.label;
    // Fits between the coin purse, which ends at 60 + 26 = 86, and the manual button, which begins
    // at 113 - 8 = 105: from 87 a box of 18 just reaches it.
    ui.Label_Coin_This_Stage =
        Label(bar, "coins of the play",
              {.at = {87, 0}, .size = kSmall, .box = {18, 0}, .align = Align::kLeft, .color = kGoldText});
}

void BuildRankingStrip(UI_Controller& ui) {
    ui.UI_STATUSBAR_RANKING = Slider(ui, "ranking strip", kOrderDeck);
    Node& strip = Group(PixelSpace(*ui.UI_STATUSBAR_RANKING), "strip", {.at = {0, kStripY}});
    // Shared by the strip's button and the alert, so both lead to the same place.
    const Action toggle{&ui, &UI_Controller::Show_UI_Ranking_Page};

    auto& button = Button(strip, "status.ranking", {.size = {132, 13}, .look = "ui_plate"}, toggle);
    Image(button, "icon", {.at = {-58, 0}, .sprite = "icon_ranking"});
    button.label = Label(button, "status.ranking", {.at = {5, 0}, .size = kSmall, .box = {110, 0}});
    // ins() is dereferenced unchecked, so the language manager must be available before this
    // screen is built.
    CS_ManagerLanguage::ins()->Label_Main_Button_Ranking = button.label;
    ui.Button_TopRankingPage = button;

    auto& after_record =
        Button(strip, "status.new-rank", {.at = {70, 0}, .size = {14, 14}, .icon = "ui_alert", .hidden = true}, toggle);
    // The swing sits on the icon alone, up to 1.3 times its size; the button's own node keeps its
    // scale.
    Swing<TweenScale>(*after_record.icon, Vec3{1, 1, 1}, Vec3{1.3f, 1.3f, 1}, 0.3f);
    ui.Obj_Guild_RankingButton = after_record;
}

}  // namespace

void BuildStatusBar(UI_Controller& ui) {
    ui.UI_STATUSBAR = Slider(ui, "status bar", kOrderBars);
    Node& bar = Group(PixelSpace(*ui.UI_STATUSBAR), "bar", {.at = {0, kBarY}});
    Image(bar, "back", {.at = {0, 1}, .sprite = "ui_bar", .size = {288, 18}});
    BuildAccount(ui, bar);
    BuildPerks(ui, bar);
    BuildPurses(ui, bar);
    Button(bar, "status.manual", {.at = {113, 0}, .size = {16, 16}, .icon = "icon_help"},
           {&ui, &UI_Controller::Statusbar_Show_Manual});
    Button(bar, "status.settings", {.at = {130, 0}, .size = kIconButton, .icon = "icon_gear"},
           {&ui, &UI_Controller::Statusbar_Show_Setting});
    BuildRankingStrip(ui);
}
