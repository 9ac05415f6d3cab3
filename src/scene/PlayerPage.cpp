/*
 * Lays out the player page as two sheets of caption and value lines, built by one routine from two
 * tables. The tables pair pointers to the page's label fields, so building a line also stores its
 * two labels in the page. The page hangs in pixel space under a slider, and the controller keeps
 * both. The right sheet carries two buttons below its lines that call the controller directly.
 */
#include <span>

#include "game/ui/UI_Controller.h"
#include "game/ui/UI_MenuPlayer.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

using Page = UI_MenuPlayer;

// Two fields of the page that share a line, as member pointers, so that the tables can be
// constants with no page in existence yet.
struct Line {
    Handle<LabelWidget> Page::*caption, Page::*value;
};

// Table order is the order on the sheet, top to bottom. Eight lines from y 35 put the last at 35 -
// 7 * 11.5 = -45.5. The back ends at -56, so a ninth line would not fit.
constexpr Line kRecords[] = {
    {&Page::Label_Max_Hit, &Page::Label_Collection_Score_Max_Hit},
    {&Page::Label_Max_Combo, &Page::Label_Collection_Score_Max_Combo},
    {&Page::Label_Max_Alive, &Page::Label_Collection_Score_Max_Time},
    {&Page::Label_Mode_JabJab, &Page::Label_Collection_Score_JabJab},
    {&Page::Label_Mode_Assult, &Page::Label_Collection_Score_Assult},
    {&Page::Label_Mode_100_Hits, &Page::Label_Collection_Score_100_Hits},
    {&Page::Label_Total_Hit, &Page::Label_Collection_Score_Total_hit},
    {&Page::Label_Total_Coin, &Page::Label_PlayerTotalCoin},
};

// Seven lines from y 44 put the last at -25. Its lower edge of -30.75 just clears the buttons' top
// at -32, so another line would run under them.
constexpr Line kTrophies[] = {
    {&Page::Label_Champs_Total_Win, &Page::Label_Collection_Champs_Total_Win},
    {&Page::Label_Champs_Total_Win_Friendly, &Page::Label_Collection_Champs_Total_Win_Friendly},
    {&Page::Label_Collection_Character, &Page::Label_Collection_Cnt_Character},
    {&Page::Label_Collection_Sandbag, &Page::Label_Collection_Cnt_Sandbag},
    {&Page::Label_Collection_Hit, &Page::Label_Collection_Cnt_Hit},
    {&Page::Label_Collection_Place, &Page::Label_Collection_Cnt_Place},
    {&Page::Label_Collection_Place_Famousness, &Page::Label_PlayerFamouseness},
};

constexpr float kLineHeight = 11.5f;
constexpr float kLineWidth = 99;  // from the caption's left end to the value's right end, with a pixel between them

// Each sheet splits its lines by what it holds: records have long values ("1234Tumbukan"), trophies long captions.
Node& Sheet(Page& page, float x, float first_y, float caption_width, std::span<const Line> lines) {
    Node& sheet = Group(page, "sheet", {.at = {x, 4}});
    Image(sheet, "back", {.sprite = "ui_window", .size = {114, 112}});
    for (size_t i = 0; i < lines.size(); ++i) {
        Node& line = Group(sheet, "line", {.at = {0, first_y - kLineHeight * static_cast<float>(i)}});
        if (i % 2 == 0) Image(line, "stripe", {.size = {104, kLineHeight}, .color = kBlack.WithAlpha(0.25f)});
        // One line each: a caption that wrapped would run into the stripes above and below.
        page.*lines[i].caption =
            Label(line, "caption",
                  {.at = {-50, 0}, .size = 6, .box = {caption_width, 0}, .align = Align::kLeft, .color = kDimText});
        // Takes what the caption leaves of kLineWidth: 99 - 59 = 40 for records, 99 - 75 = 24 for
        // trophies.
        page.*lines[i].value =
            Label(line, "value",
                  {.at = {50, 0}, .size = kSmall, .box = {kLineWidth - caption_width, 0}, .align = Align::kRight});
    }
    return sheet;
}

}  // namespace

// Two sheets, with the fighter standing between them.
void BuildPlayerPage(UI_Controller& ui) {
    ui.UI_MENU_PLAYER = Slider(ui, "player page", kOrderPages, UI_Controller::TARGET_POS_LEFT);
    Screen(*ui.UI_MENU_PLAYER, kOrderPages);
    ui.UI_MENU_PLAYER->isWhenOut_ActiveFalse = true;
    auto& page = PixelSpace(*ui.UI_MENU_PLAYER).Add<Page>();
    ui.uiMenuPlayer = page;

    Node& records = Sheet(page, -82, 35, 59, kRecords);
    page.Label_User_Nickname = Label(records, "nickname", {.at = {0, 46}, .box = {94, 0}, .color = kGoldText});
    ShowsAName(*page.Label_User_Nickname);

    Node& trophies = Sheet(page, 82, 44, 75, kTrophies);
    Button(trophies, "player.achievements", {.at = {-24, -41}, .size = {44, 18}, .look = kGreen, .icon = "icon_medal"},
           {&ui, &UI_Controller::ShowAchievementUI_GPGS});
    Button(trophies, "player.leaderboard", {.at = {24, -41}, .size = {44, 18}, .look = kBlue, .icon = "icon_ranking"},
           {&ui, &UI_Controller::ShowLeaderboard_GPGS});
}
