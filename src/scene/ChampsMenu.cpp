/*
 * Builds the championship screen, two panels over a turning backdrop, and stores its widgets in
 * UI_MenuChamps, whose methods the buttons call. The left panel holds the ladder and the season
 * reward, two pages in the same place, with the ladder visible first; the right one holds the
 * coins, the player's standing, the win totals and the ways to start a match. Obj_UI_LEFT has to
 * be stored before the pages are built, as BuildPage puts them inside it, and ui.menuChamps before
 * BuildChampsCoinPopup runs.
 */
#include "game/champs/PvP_Champs.h"
#include "game/champs/UI_MenuChamps.h"
#include "game/collection/Style_Dummy_Character.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/ui/UI_Controller.h"
#include "platform/Sprites.h"
#include "platform/Templates.h"
#include "scene/Kit.h"
#include "scene/Previews.h"
#include "scene/RankingRow.h"
#include "scene/Screens.h"

namespace {

using Menu = UI_MenuChamps;

// It covers the bars and the tabs, inside the device's frame.
constexpr int kOrderMenu = kOrderBars + 10;
// Fighters and the sandbag get an order above the menu's, so that they draw in front of the panels
// they stand on.
constexpr int kOrderFighters = kOrderMenu + 3;

constexpr Vec2 kPanel{136, 156};
constexpr float kPanelY = -10;
constexpr float kInnerWidth = 124;
// Measured from the menu's centre and not from a panel's; BuildCoins converts it.
constexpr float kTopBarY = 79;
constexpr float kRowPitch = 17.5f;
constexpr Vec2 kPageCentre{0, -10};
// Seven rows at a pitch of 17.5 and one unit to spare: 123.5 high.
constexpr Vec2 kPageSize{kInnerWidth, 7 * kRowPitch + 1};

void BuildBackdrop(Menu& menu) {
    Blocker(menu, "backdrop", Color::Hex(0x3a1030));
    auto& rays = Image(menu, "rays", {.sprite = "ui_rays", .size = {480, 480}, .color = Color::Hex(0xff5a4a, 0.3f)});
    auto& turn = rays.GetNode().Add<TweenRotation>();
    // A whole turn ends at the angle it began with, so the loop restarts without a visible jump.
    turn.to = {0, 0, -360};
    turn.duration = 90;
    turn.style = Tween::Style::kLoop;

    menu.Label_Champs_Title = Ribbon(menu, {-69, kTopBarY - 1}, 132);
    Button(menu, "champs.close", {.at = {129, kTopBarY}, .size = {20, 20}, .icon = "ui_close"},
           {&menu, &Menu::ExitChamps});
}

Node& BuildPanel(Menu& menu, std::string name, float x) {
    Node& panel = Group(menu, std::move(name), {.at = {x, kPanelY}, .hidden = true});
    Image(panel, "back", {.sprite = "ui_window", .size = kPanel});
    return panel;
}

// Each page brings its own pair of tabs, with itself lit.
Node& BuildPage(Menu& menu, std::string name, bool is_ladder) {
    // The ladder is the page that starts visible. As both pages have both tabs, each tab id exists
    // twice, once per page.
    Node& page = Group(*menu.Obj_UI_LEFT, std::move(name), {.hidden = !is_ladder});
    const auto tab = [&](const std::string& id, float x, bool lit, std::string TextFields::*text,
                         void (Menu::*show)()) -> ButtonWidget& {
        return Button(page, id,
                      {.at = {x, 63},
                       .size = {61, 17},
                       .look = lit ? kYellow : kDark,
                       .source = Translated(text),
                       .text_size = 7},
                      {&menu, show});
    };
    // Centred on -31.5 and 31.5 and 61 wide, the tabs span the well's 124 units with a gap of 2.
    tab("champs.ranking", -31.5f, is_ladder, &TD::CHAMPS_RANKING, &Menu::ShowChamps_Ranking);
    tab("champs.season-reward", 31.5f, !is_ladder, &TD::CHAMPS_SEASON_REWARD_TITLE, &Menu::ShowChamps_SeasonReward);
    Image(page, "well", {.at = kPageCentre, .sprite = "ui_inset", .size = kPageSize});
    return page;
}

void BuildLadder(Menu& menu) {
    menu.UI_ChampsRanking = BuildPage(menu, "ladder", true);
    auto& list = Scroller(*menu.UI_ChampsRanking, "champs.list", kPageCentre, kPageSize, true);
    // The first row sits on the grid's origin, three pitches or 52.5 units above the list's
    // centre. The seventh is then at -52.5, which fills the view, and later rows have to be
    // scrolled to.
    auto& rows = Group(*list.content, "rows", {.at = {0, 3 * kRowPitch}}).Add<Grid>();
    rows.vertical = true;
    rows.cell.y = kRowPitch;
    menu.Grid_UI_LEFT_RANKING_VIEW = rows;

    // Registering builds no row yet; the function runs on the node of an instance. It captures
    // nothing from here, so it can outlive this call.
    Templates::Register("Prefab/Ranking_Champs_Column_My", [](Node& node) {
        BuildRankingRow(node, {.size = {kInnerWidth, 18}, .look = "continue_01_bg", .name_color = kGreenText});
    });
    // The menu shrinks these by a tenth.
    Templates::Register("Prefab/Ranking_Champs_Column", [](Node& node) {
        // After that, 132 by 18 come to 118.8 by 16.2, which fits the list's width of 124, and the
        // text size of 7 comes to 6.3.
        BuildRankingRow(node, {.size = {kInnerWidth + 8, 18}, .look = "ui_dot_down_menu_ui_01_bg", .text_size = 7});
    });
}

// Both previews and the hit position derive from the same feet, so moving that point moves them
// together. For (0, -32) the hit is at y = -2 and the bag's node at 6.
void BuildRewardPreviews(Menu& menu, Node& page, Vec2 feet) {
    menu.styleDummyCharacter_SeasonReward = LoneFighter(page, feet, kOrderFighters, 0.75f);
    menu.reward_hit_position = Group(page, "hit", {.at = feet + Vec2{0, 30}});

    // The sandbag is made for the game world; the division brings it from world units to the
    // page's, at the 0.75 also given to the fighter.
    Node& stand = Group(page, "bag", {.at = feet + Vec2{0, 38}, .scale = 0.75f / kWorldUnitsPerPixel});
    auto& bag = *Templates::Instantiate<SC_Sandbag>("Prefab/Pref_Sandbag", stand);
    bag.Sprite_Sandbag->sorting_order = kOrderFighters;
    menu.ShowUp_Sandbag_ChampsSeasonReward = bag;
}

void BuildSeasonReward(Menu& menu) {
    constexpr Vec2 kFeet{0, -32};
    Node& page = BuildPage(menu, "season reward", false);
    menu.UI_ChampsSeasonReward = page;
    menu.Label_ChampsSeasonReward_Title =
        Label(page, "reward title", {.at = {0, 41}, .size = 10, .box = {112, 0}, .color = kGoldText});
    Image(page, "podium", {.at = kFeet - Vec2{0, 3}, .sprite = "ui_podium"});
    BuildRewardPreviews(menu, page, kFeet);

    // Glow and gift are children of this text, so they show and hide with it. Their offsets of 52
    // and 48 from y = -56 put them at -4 and -8, in the middle of the page, where the reward would
    // stand.
    auto& preparing = Label(page, "preparing", {.at = {0, -56}, .size = 7, .box = {112, 24}, .color = kDimText});
    menu.Label_ChampsSeasonReward_Preparing = preparing;
    Swing<TweenAlpha>(Image(preparing, "glow", {.at = {0, 52}, .sprite = "ui_glow", .size = {72, 72}}), 0.15f, 0.45f,
                      1);
    Image(preparing, "gift", {.at = {0, 48}, .sprite = "big_gift", .size = {48, 48}});

    // Shares the line at y = -56 with the preparing text, so the two overlap if both are shown.
    menu.Sprite_Champs_SeasonReward_Type_Icon = Image(page, "kind", {.at = {-48, -56}, .sprite = "shop_menu_01"});
    menu.Label_Champs_SeasonReward_Name = Label(page, "reward name", {.at = {8, -56}, .box = {94, 20}});
}

void BuildCoins(Menu& menu, Node& panel) {
    // The purse belongs to the panel but has to line up with the top bar, so the panel's own shift
    // is taken off: 79 - (-10) = 89.
    constexpr float kY = kTopBarY - kPanelY;
    auto& purse = Button(panel, "champs.coins", {.at = {-30, kY}, .size = {68, 14}, .look = "ui_pill"},
                         {&menu, &Menu::ShowPopUp_ChampsCoin});
    Image(purse, "ticket", {.at = {-29, 0}, .sprite = "icon_ticket"});
    menu.Label_Champs_ActionCoin = Label(purse, "champs coins", {.at = {3, 0}, .box = {46, 0}});

    // Goes with the refill time when coins are unlimited.
    Node& refill = Group(purse, "refill");
    menu.Obj_Champs_ActionCoint_Cooltime = refill;
    Image(refill, "more", {.at = {30, 0}, .sprite = "icon_plus"});
    // Aligned left, the text starts at its node, so the clock 6 units before it keeps its distance
    // however long the time gets.
    auto& time = Label(refill, "refill time", {.at = {51, 0}, .size = 7, .box = {28, 0}, .align = Align::kLeft});
    Image(time, "clock", {.at = {-6, 0}, .sprite = "mini_clock"});
    menu.Label_Champs_ActionCoin_Cooltime = time;
}

void BuildStanding(Menu& menu, Node& panel) {
    Node& stage = Group(panel, "standing", {.at = {0, 38}});
    Image(stage, "well", {.sprite = "ui_inset", .size = {kInnerWidth, 68}});
    Image(stage, "light", {.at = {29, 1}, .sprite = "ui_spotlight", .size = {52, 64}, .color = kWhite.WithAlpha(0.5f)});
    Image(stage, "podium", {.at = {29, -26}, .sprite = "ui_podium", .size = {48, 12}});
    menu.styleDummyCharacter_My = LoneFighter(stage, {29, -24}, kOrderFighters, 0.625f);

    const auto line = [&](std::string name, float y, float size, Color color) -> LabelWidget& {
        return Label(stage, std::move(name), {.at = {-30, y}, .size = size, .box = {58, 0}, .color = color});
    };
    menu.Label_Champs_SeasonNo = line("season", 28, kTiny, kDimText);
    menu.Sprite_Champs_Tier_My = Image(stage, "tier", {.at = {-30, 5}, .sprite = "rank_tier_1_6"});
    menu.Label_Champs_Tier_My = line("tier name", -19, 8.5f, kGoldText);
    menu.Label_Champs_My_Nickname = line("own nickname", -28, kSmall, kWhite);
    ShowsAName(*menu.Label_Champs_My_Nickname);
}

// Fills the two handles it is given, so each call serves a different pair of the menu's fields.
// The caption's box runs from -60 to 36 and the number's from 38 to 60, so they do not meet.
void BuildTotal(Node& panel, float y, Handle<LabelWidget>& caption, Handle<LabelWidget>& value) {
    caption = Label(panel, "caption",
                    {.at = {-60, y}, .size = kTiny, .box = {96, 0}, .align = Align::kLeft, .color = kDimText});
    value = Label(panel, "wins", {.at = {60, y}, .size = kSmall, .box = {22, 0}, .align = Align::kRight});
}

void BuildRoomEntry(Menu& menu, Node& panel, Vec2 at) {
    auto& entry = Group(panel, "champs.room", {.at = at}).Add<TextInput>();
    entry.id = "champs.room";
    entry.size = {56, 19};
    entry.max_characters = 12;
    Image(entry, "well", {.sprite = "ui_inset", .size = entry.size});
    entry.label = Label(entry, entry.id, {.size = 7, .box = {50, 15}, .color = kGreenText});
    // Passes the typed name on at each change, reading it through the handle set below. The
    // capture refers to the menu component and not to a local, so it stays valid after this
    // function returns.
    entry.on_change = {&menu, [&menu] { menu.InitRoomName(menu.Input_Champs_RoomName->value); }};
    menu.Input_Champs_RoomName = entry;
}

void BuildStarts(Menu& menu, Node& panel) {
    Button(panel, "champs.ai",
           {.at = {-11, -24},
            .size = {102, 22},
            .look = kRed,
            .icon = "icon_glove",
            .source = Translated(&TD::CHAMPS),
            .text_size = kLarge,
            .key = Key::kEnter},
           {&menu, &Menu::StartPvP_AI});
    // The handle is to the button's icon and not to the button, so the menu can change the
    // picture.
    menu.spriteChamspOpponentShowButton =
        Button(panel, "champs.opponent",
               {.at = {52, -24}, .size = {20, 22}, .look = kDark, .icon = "setting_champs_eye_on"},
               {&menu, &Menu::PressSetting_OppoentOnOff})
            .icon;

    BuildRoomEntry(menu, panel, {-34, -45.5f});
    const ButtonStyle friendly{
        .at = {29, -45.5f}, .size = {66, 19}, .look = kBlue, .caption = true, .text_size = kSmall};
    menu.Label_Champs_Button_Friendly_Start =
        Button(panel, "champs.friendly", friendly, {&menu, &Menu::StartPvP_Real_Friendly}).label;

    const ButtonStyle random{.at = {0, -64.5f},
                             .size = {kInnerWidth, 17},
                             .look = kPurple,
                             .icon = "icon_dice",
                             .caption = true,
                             .text_size = kSmall};
    menu.Label_Champs_Button_FriendlyRandom_Start =
        Button(panel, "champs.random", random, {&menu, &Menu::StartPvP_Real}).label;
    // The menu destroys this one when it starts, so it must not be the button above.
    menu.Obj_Button_Real_Random = Group(panel, "retired random button", {.hidden = true});
}

}  // namespace

void BuildChampsMenu(UI_Controller& ui) {
    auto& menu = Layer(ui, "championship", kOrderMenu, true).Add<Menu>();
    Screen(menu, kOrderMenu);
    ui.menuChamps = menu;
    menu.pvpChamps = PvP_Champs::Ins();
    BuildBackdrop(menu);

    menu.Obj_UI_LEFT = BuildPanel(menu, "left", -69);
    BuildLadder(menu);
    BuildSeasonReward(menu);

    Node& right = BuildPanel(menu, "right", 69);
    menu.Obj_UI_RIGHT = right;
    BuildCoins(menu, right);
    BuildStanding(menu, right);
    BuildTotal(right, -1, menu.Label_Champs_Info_Total_Win_Text, menu.Label_Champs_Info_Total_Win_Value);
    BuildTotal(right, -8, menu.Label_Champs_Info_Total_Friendly_Win_Text,
               menu.Label_Champs_Info_Total_Friendly_Win_Value);
    BuildStarts(menu, right);
}
