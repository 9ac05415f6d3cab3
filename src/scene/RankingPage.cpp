#include "game/champs/UI_Ranking_Page.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

void BuildPaging(UI_Controller& ui, Node& page) {
    const auto button = [&](const std::string& id, float y, std::string_view icon, void (UI_Controller::*turn)()) {
        Button(page, id, {.at = {110, y}, .size = {26, 24}, .look = kBlue, .icon = icon}, {&ui, turn});
    };
    button("ranking.top", 34, "icon_crown", &UI_Controller::ShowRankingTop);
    button("ranking.up", 4, "ui_arrow_up", &UI_Controller::ShowRankingUpper);
    button("ranking.down", -26, "ui_arrow_down", &UI_Controller::ShowRankingUnder);
    Button(page, "ranking.close", {.at = {126, 66}, .size = {20, 20}, .icon = "ui_close"},
           {&ui, &UI_Controller::Show_UI_Ranking_Page});
}

}  // namespace

void BuildRankingPage(UI_Controller& ui) {
    ui.UI_STATUSBAR_RANKING_PAGE_Shadow = Layer(ui, "ranking shade", kOrderWindows, true);
    Blocker(*ui.UI_STATUSBAR_RANKING_PAGE_Shadow, "shade", kShade);

    ui.UI_STATUSBAR_RANKING_PAGE = Slider(ui, "ranking page", kOrderWindows, UI_Controller::TARGET_POS_TOP_2);
    ui.UI_STATUSBAR_RANKING_PAGE->isWhenOut_ActiveFalse = true;
    ui.UI_STATUSBAR_RANKING_PAGE->SetActive(false);
    Node& page = PixelSpace(*ui.UI_STATUSBAR_RANKING_PAGE);
    Image(page, "back", {.sprite = "ui_window", .size = {264, 140}});
    page.Add<UI_Ranking_Page>();  // UNBUILT: its title and rows
    BuildPaging(ui, page);

    ui.ObjProgressBar_Ranking = Spinner(page, {-14, 0});
    ui.ObjProgressBar_Ranking->SetActive(false);
    ui.TEST_BANNER_TYPE_4_FRAME = Group(page, "banner frame", {.hidden = true});
}
