/*
 * Builds the ranking window over a shade: the player's own row on top, room for seven list rows
 * below it and paging buttons on the right. Labels and images go into the page component, while
 * the buttons call the controller. The list starts empty; its rows are described by a template
 * registered here, and the template's name is the link to the code that creates them.
 */
#include "game/champs/UI_Ranking_Page.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "platform/Templates.h"
#include "scene/Kit.h"
#include "scene/RankingRow.h"
#include "scene/Screens.h"

namespace {

constexpr Vec2 kWindow{212, 164};
constexpr Vec2 kRow{174, 16};
// Centre of the list well, which spans x -100 to 76 and y -76 to 38. The own row above ends at 39
// and the paging buttons begin at 78, so a change of size or centre has to keep to that room.
constexpr Vec2 kListCentre{-12, -19};

void BuildOwnRow(UI_Ranking_Page& page, Node& view) {
    Node& row = Group(view, "own row", {.at = {0, 53}});
    page.Obj_My_Ranking = row;
    Image(row, "back", {.sprite = "continue_01_bg", .size = {200, 28}});
    page.Label_My_RankingOrder = Label(row, "own rank", {.at = {-84, 0}, .size = 12, .box = {24, 0}});
    page.Sprite_My_RankingTierIcon = Image(row, "tier", {.at = {-59, 0}});
    const auto [place, fighter] = Portrait(row, {-28, 0}, 20);
    page.Sprite_My_Ranking_Field_Photo = place;
    page.Sprite_My_Ranking_Chracter_Photo = fighter;

    const auto text = [&](std::string name, Vec2 at, float size, float width, Color color) -> LabelWidget& {
        // The sign of x picks the side: a negative x is the left end of a left-aligned text, a
        // positive one the right end of a right-aligned text. So -7 starts the nickname beside the
        // portrait, and 94 ends the score near the row's edge at 100.
        const Align align = at.x < 0 ? Align::kLeft : Align::kRight;
        return Label(row, std::move(name), {.at = at, .size = size, .box = {width, 0}, .align = align, .color = color});
    };
    page.Label_My_Nickname = text("own nickname", {-7, 4}, 8.5f, 60, kWhite);
    ShowsAName(*page.Label_My_Nickname);
    page.Label_My_Percent = text("own percent", {-7, -6}, kTiny, 60, kGreenText);
    page.Label_My_ScoreType = text("own score type", {94, 7}, kTiny, 40, kDimText);
    page.Label_My_Score = text("own score", {94, -3}, 12, 40, kGoldText);
}

void BuildList(UI_Ranking_Page& page, Node& view) {
    const Vec2 size{kRow.x + 2, kRow.y * 7 + 2};
    Image(view, "well", {.at = kListCentre, .sprite = "ui_inset", .size = size});
    // Shades the second, fourth and sixth of the seven rows, at 32 above the centre, on it and 32
    // below.
    for (const float line : {-2.0f, 0.0f, 2.0f})
        Image(view, "stripe",
              {.at = kListCentre + Vec2{0, kRow.y * line}, .size = kRow, .color = kBlack.WithAlpha(0.2f)});
    // Placed at the middle of the first row, three rows of 16 above the well's centre: y -19 + 48
    // = 29.
    page.Grid_Ranking = Group(view, "rows", {.at = kListCentre + Vec2{0, kRow.y * 3}}).Add<Grid>();
    page.Grid_Ranking->vertical = true;
    page.Grid_Ranking->cell = kRow;
    Templates::Register("Prefab/Ranking_Column", [](Node& node) {
        BuildRankingRow(node, {.size = kRow, .look = "ui_dot_down_menu_ui_01_bg", .detailed = true});
    });
}

void BuildPaging(UI_Controller& ui, Node& view) {
    const auto button = [&](const std::string& id, float y, float height, std::string_view icon,
                            void (UI_Controller::*turn)()) {
        Button(view, id, {.at = {89, y}, .size = {22, height}, .look = kBlue, .icon = icon}, {&ui, turn});
    };
    // The heights of 24, 43 and 43 with gaps of 2 fill y 38 down to -76, the same span as the list
    // well.
    button("ranking.top", 26, 24, "icon_crown", &UI_Controller::ShowRankingTop);
    button("ranking.up", -9.5f, 43, "ui_arrow_up", &UI_Controller::ShowRankingUpper);
    button("ranking.down", -54.5f, 43, "ui_arrow_down", &UI_Controller::ShowRankingUnder);
    Button(view, "ranking.close", {.at = {101, 78}, .size = {20, 20}, .icon = "ui_close"},
           {&ui, &UI_Controller::Show_UI_Ranking_Page});
}

}  // namespace

void BuildRankingPage(UI_Controller& ui) {
    ui.UI_STATUSBAR_RANKING_PAGE_Shadow = Layer(ui, "ranking shade", kOrderWindows, true);
    Blocker(*ui.UI_STATUSBAR_RANKING_PAGE_Shadow, "shade", kShade);

    ui.UI_STATUSBAR_RANKING_PAGE = Slider(ui, "ranking page", kOrderWindows, UI_Controller::TARGET_POS_TOP_2);
    ui.UI_STATUSBAR_RANKING_PAGE->isWhenOut_ActiveFalse = true;
    ui.UI_STATUSBAR_RANKING_PAGE->SetActive(false);
    Screen(*ui.UI_STATUSBAR_RANKING_PAGE, kOrderWindows, {&ui, &UI_Controller::Disable_UI_Ranking_Page});
    auto& page = PixelSpace(*ui.UI_STATUSBAR_RANKING_PAGE).Add<UI_Ranking_Page>();

    // Off centre, to leave the top right corner to the banner.
    page.Obj_Ranking_View = Group(page, "view", {.at = {-28, 0}});
    page.without_banner.Put(*page.Obj_Ranking_View, {0, 0});
    Node& view = Group(*page.Obj_Ranking_View, "window", {.at = {0, -4}});
    Image(view, "back", {.sprite = "ui_window", .size = kWindow});
    page.Label_Ranking_Normal_Title = Ribbon(view, {0, 80}, 176, {}, "ui_ribbon_blue");
    BuildOwnRow(page, view);
    BuildList(page, view);
    BuildPaging(ui, view);

    ui.ObjProgressBar_Ranking = Spinner(view, kListCentre);
    ui.ObjProgressBar_Ranking->SetActive(false);
    ui.TEST_BANNER_TYPE_4_FRAME = Group(page, "banner frame", {.hidden = true});
}
