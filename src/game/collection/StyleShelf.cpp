/*
 * Gathers the controller's fields for one tab of the Collection, so that callers can show, hide
 * and mark items without a switch of their own. The result refers directly to the controller's
 * objects and flags, so changes through it are seen there. The cell list is the exception: it is
 * copied on each call and does not follow later changes to the controller's arrays.
 */
#include "game/collection/StyleShelf.h"

#include "game/collection/UI_Dummy_Aura.h"
#include "game/collection/UI_Dummy_Character.h"
#include "game/collection/UI_Dummy_Hit.h"
#include "game/collection/UI_Dummy_Place.h"
#include "game/collection/UI_Dummy_Sandbag.h"
#include "game/ui/UI_Controller.h"
#include "platform/Widgets.h"

StyleShelf StyleShelf::Of(UI_Controller& ui, int tab) { return Of(ui, tab, ui.STYLE_SEASON); }

StyleShelf StyleShelf::Of(UI_Controller& ui, int tab, int season) {
    // The tabs keep different cell classes, so their elements are turned into base pointers to
    // share one list type.
    const auto all = [](const auto& cells) { return std::vector<CollectionCell*>(cells.begin(), cells.end()); };
    // clang-format off
    switch (tab) {
        case UI_Controller::TAB_STYLE_SANDBAG:
            // The season selects the grid and the previews; the scroll view, scroll bar, light and
            // flags are shared by all seasons of the tab.
            return {*ui.Style_Grid_Dummies_Sandbag.at(season), *ui.Object_Preview_Dummies_Sandbag.at(season),
                    *ui.Style_ScrollView_Dummies_Sandbag, *ui.Obj_ScrollBar_Sandbag, *ui.Style_Tab_Sandbag_Light,
                    ui.isFirstShowStyleSandbag, ui.isFirstBeforeSandbagSelect, all(ui.arUI_DummySandbag)};
        case UI_Controller::TAB_STYLE_HIT:
            return {*ui.Style_Grid_Dummies_Hit.at(season), *ui.Object_Preview_Dummies_Hit.at(season),
                    *ui.Style_ScrollView_Dummies_Hit, *ui.Obj_ScrollBar_Hit, *ui.Style_Tab_Hit_Light,
                    ui.isFirstShowStyleHit, ui.isFirstBeforeHitSelect, all(ui.arUI_DummyHit)};
        case UI_Controller::TAB_STYLE_AURA:
            // Auras have a single grid, so the season is ignored.
            return {*ui.Style_Grid_Dummies_Aura, *ui.Object_Preview_Dummies_Aura,
                    *ui.Style_ScrollView_Dummies_Aura, *ui.Obj_ScrollBar_Aura, *ui.Style_Tab_Aura_Light,
                    ui.isFirstShowStyleAura, ui.isFirstBeforeAuraSelect, all(ui.arUI_DummyAura)};
        case UI_Controller::TAB_STYLE_PLACE:
            return {*ui.Style_Grid_Dummies_Place.at(season), *ui.Object_Preview_Dummies_Place.at(season),
                    *ui.Style_ScrollView_Dummies_Place, *ui.Obj_ScrollBar_Place, *ui.Style_Tab_Place_Light,
                    ui.isFirstShowStylePlace, ui.isFirstBeforePlaceSelect, all(ui.arUI_DummyPlace)};
        // Serves the character tab and also any unlisted tab number.
        default:
            return {*ui.Style_Grid_Dummies_Character.at(season), *ui.Object_Preview_Dummies_Character.at(season),
                    *ui.Style_ScrollView_Dummies_Character, *ui.Obj_ScrollBar_Character, *ui.Style_Tab_Character_Light,
                    ui.isFirstShowStyleCharacter, ui.isFirstBeforeCharacterSelect, all(ui.arUI_DummyCharacter)};
    }
    // clang-format on
}

// Both are switched together because the previews lie outside the row of cells and would not hide
// with the grid.
void StyleShelf::ShowItems(bool shown) const {
    grid.SetActive(shown);
    previews.SetActive(shown);
}

void StyleShelf::Mark(int order_index) const {
    // Compares places in the order, not item numbers; an index that no cell holds clears all the
    // markers.
    for (CollectionCell* cell : cells) cell->SetMarked(cell->DUMMY_ORDER_INDEX == order_index);
}
