// The Collection's rows of cells: built at the start, and again for each new language.

#include "game/ui/UI_Controller.h"

#include <algorithm>

#include "game/collection/ItemKind.h"
#include "game/collection/StyleShelf.h"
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
#include "game/data/DB_Aura.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Sandbag.h"
#include "game/ui/Shorthand.h"
#include "platform/Templates.h"
#include "platform/Widgets.h"

namespace {

// Auras have no names, so their cells outlast a change of language; only their prices are written again.
constexpr int kTabsWithNames[] = {UI_Controller::TAB_STYLE_CHARACTER, UI_Controller::TAB_STYLE_SANDBAG,
                                  UI_Controller::TAB_STYLE_HIT, UI_Controller::TAB_STYLE_PLACE};

// The number makes the node name unique within its row: template UI_Dummy_Hit with number 3 gives
// UI_Dummy_Hit_3.
template <class T>
T& MakeNumbered(const std::string& template_name, int number, Node& parent) {
    T& made = *Templates::Instantiate<T>(UNIT::PATH_PREFAB + template_name, parent);
    made.GetNode().name = template_name + "_" + std::to_string(number);
    return made;
}

// Makes a cell and a preview for each item, and has `dress` load them with (cell, preview, order index, item).
// A row that is there already stays: then it answers false.
template <class Preview, class Cell>
bool Stock(const StyleShelf& shelf, const std::string& kind, std::span<const int> items,
           std::vector<Handle<Cell>>& cells, const auto& dress) {
    if (shelf.grid.GetNode().ChildCount() > 1) return false;
    // Handles from an earlier row are dropped, so that the position in the list equals the order
    // index again.
    cells.clear();
    for (int order = 0; order < std::ssize(items); ++order) {
        Cell& cell = MakeNumbered<Cell>("UI_Dummy_" + kind, order, shelf.grid.GetNode());
        // Ties the drag on a cell to its own tab's view, so that the row scrolls when a cell is
        // dragged.
        cell.dragScrollView->scrolls = shelf.view;
        for (ButtonWidget* button : cell.GetNode().template GetAllInChildren<ButtonWidget>()) {
            // The cells share one template and so the same button ids. The order index tells them
            // apart: an id "Buy" in cell 3 becomes "Buy-3".
            button->id += "-" + std::to_string(order);
        }
        Preview& preview = MakeNumbered<Preview>("Style_Dummy_" + kind, order, shelf.previews);
        preview.SetOwner(cell.GetNode());
        // The cell goes into the list only after it has been loaded, and its position there is the
        // order index it was given.
        dress(cell, preview, order, items[order]);
        cells.push_back(cell);
    }
    // Once for the whole row, after the last cell has been added.
    shelf.grid.Reposition();
    return true;
}

// Only for kinds that Find knows, as its answer is used without a test. The aura row never asks
// for a name.
std::string NameOf(int kind, int item) { return ItemKind::Find(kind)->name(item); }

}  // namespace

// Goes over every tab, auras included, unlike ClearStyleGrids.
void UI_Controller::ParkStyleGrids() {
    for (int tab = 0; tab < StyleShelf::kTabs; ++tab) {
        const StyleShelf shelf = StyleShelf::Of(*this, tab);
        shelf.grid.smooth = true;
        shelf.previews.SetActive(false);
    }
}

// A rebuild may still be in its short wait when the next one is asked for. Stopping it leaves one
// routine to stock the rows and choose the items.
void UI_Controller::InitStyleMenu() {
    style_rebuild_.Stop();
    style_rebuild_ = StartRoutine(RebuildStyleMenu());
}

Routine UI_Controller::RebuildStyleMenu() {
    STYLE_SEASON = 0;
    // Stock counts the children of a grid. Without the pause it would take the dying cells for a
    // finished row and make no new ones, although the cell lists have been emptied. With no old
    // cells the build goes on without a wait.
    if (ClearStyleGrids()) co_await Seconds(0.1f);  // the old cells stay in their grids to the end of the frame

    // All rows are stocked before anything is chosen, because choosing a character also goes
    // through the aura cells.
    GenerateStyle_Character(STYLE_SEASON);
    GenerateStyle_Sandbag(STYLE_SEASON);
    GenerateStyle_Hit(STYLE_SEASON);
    GenerateStyle_Aura(STYLE_SEASON);
    GenerateStyle_Place(STYLE_SEASON);

    UI_Style_Set_Select_Character(Profile().CURRENT_CHARACTER_INDEX);
    UI_Style_Set_Select_Sandbag(Profile().CURRENT_SANDBAG_INDEX);
    UI_Style_Set_Select_Hit(Profile().CURRENT_HIT_INDEX);
    // With true the place is taken as available, which also ends a trial of another place.
    UI_Style_Set_Select_Place(Profile().CURRENT_PLACE_INDEX, true);
    // The new cells have yet to slide into place, so CentreStyleGrids must scroll each row once
    // more.
    for (int tab = 0; tab < StyleShelf::kTabs; ++tab) StyleShelf::Of(*this, tab).centred = false;
}

// Answers whether a grid still held children, which tells the caller to wait before stocking. The
// aura tab is left alone, both its cells and its list.
bool UI_Controller::ClearStyleGrids() {
    bool had_cells = false;
    for (const int tab : kTabsWithNames) {
        const StyleShelf shelf = StyleShelf::Of(*this, tab);
        // Children that are already destroyed count until the frame ends, so a second clearing in
        // the same frame also answers true.
        had_cells |= shelf.grid.GetNode().ChildCount() > 0;
        for (Node* cell : shelf.grid.GetNode().Children()) cell->Destroy();
        for (Node* preview : shelf.previews.Children()) preview->Destroy();
    }
    // Emptied at once and not after the wait, so that no handle to a dying cell is used meanwhile.
    // PresentStyleTab and CentreStyleGrids meet an empty list and return.
    arUI_DummyCharacter.clear();
    arUI_DummySandbag.clear();
    arUI_DummyHit.clear();
    arUI_DummyPlace.clear();
    return had_cells;
}

// Order and item are two different numbers: order is the place in the row and item the number in
// the catalog. The name and availability are looked up by item, while the cell remembers its
// order.
void UI_Controller::GenerateStyle_Character(int SEASON) {
    const auto dress = [](UI_Dummy_Character& cell, Style_Dummy_Character& preview, int order, int item) {
        preview.SetCharacterType(order, item);
        cell.styleDummyCharacter = preview;
        cell.SetDummyOrderIndex(order);
        cell.SetCharacterName(NameOf(ItemKind::kCharacter, item));
        cell.SetAvailable(Profile().IsAvailable_Character(item));
    };
    // Stock answers false for a row that was already there, and its scroll position is then kept.
    if (Stock<Style_Dummy_Character>(StyleShelf::Of(*this, TAB_STYLE_CHARACTER, SEASON), "Character",
                                     DB_Character::listIndex_Character.at(SEASON), arUI_DummyCharacter, dress)) {
        Style_ScrollView_Dummies_Character->ResetPosition();
    }
}

void UI_Controller::GenerateStyle_Sandbag(int SEASON) {
    const auto dress = [](UI_Dummy_Sandbag& cell, Style_Dummy_Sandbag& preview, int order, int item) {
        preview.SetSandbagType(order, item);
        cell.styleDummySandbag = preview;
        cell.SetDummyOrderIndex(order);
        cell.SetSandbagName(NameOf(ItemKind::kSandbag, item));
        cell.SetAvailable(Profile().IsAvailable_Sandbag(item));
    };
    // The answer of Stock is not needed, as nothing is scrolled here; PresentStyleTab resets the
    // view on the tab's first showing.
    Stock<Style_Dummy_Sandbag>(StyleShelf::Of(*this, TAB_STYLE_SANDBAG, SEASON), "Sandbag",
                               DB_Sandbag::listIndex_Sandbag.at(SEASON), arUI_DummySandbag, dress);
}

// The season must have a list of its own, since at() throws for one that is out of range.
void UI_Controller::GenerateStyle_Hit(int SEASON) {
    const auto dress = [](UI_Dummy_Hit& cell, Style_Dummy_Hit& preview, int order, int item) {
        preview.setHitType(order, item);
        cell.styleDummyHit = preview;
        cell.SetDummyOrderIndex(order);
        cell.SetHitName(NameOf(ItemKind::kHit, item));
        cell.SetAvailable(Profile().IsAvailable_Hit(item));
    };
    Stock<Style_Dummy_Hit>(StyleShelf::Of(*this, TAB_STYLE_HIT, SEASON), "Hit", DB_Hit::listIndex_Hit.at(SEASON),
                           arUI_DummyHit, dress);
}

// The season has no effect, as there is a single aura row. After the first build Stock finds that
// row in place and dress is not run again.
void UI_Controller::GenerateStyle_Aura(int /*SEASON*/) {
    const auto dress = [](UI_Dummy_Aura& cell, Style_Dummy_Aura& preview, int order, int aura_id) {
        preview.setAuraType(order, aura_id);
        cell.styleDummyAura = preview;
        cell.setDummyOrderIndex(order);
        cell.setAvailable(Profile().IsAvailable_Aura(order));
    };
    Stock<Style_Dummy_Aura>(StyleShelf::Of(*this, TAB_STYLE_AURA), "Aura", DB_Aura::arAuraIndex, arUI_DummyAura, dress);
    // The cells are kept from the first build, but their prices change currency with the language.
    for (const Handle<UI_Dummy_Aura>& cell : arUI_DummyAura) cell->ShowPrice();
}

void UI_Controller::GenerateStyle_Place(int SEASON) {
    const auto dress = [](UI_Dummy_Place& cell, Style_Dummy_Place& preview, int order, int item) {
        // Unlike the other previews, this one is not given an item; the place is shown by the icon
        // set on the cell.
        cell.styleDummyPlace = preview;
        cell.SetDummyOrderIndex(order);
        cell.SetPlaceName(NameOf(ItemKind::kPlace, item));
        cell.Sprite_Place_Icon->SetSprite(DB_Place::arPlaceData.at(item).PLACE_ICON_SPRITE_NAME);
        cell.SetAvailable(Profile().isAvailable_Place(item));
    };
    Stock<Style_Dummy_Place>(StyleShelf::Of(*this, TAB_STYLE_PLACE, SEASON), "Place",
                             DB_Place::listIndex_Place.at(SEASON), arUI_DummyPlace, dress);
}

// A season needs both a list of characters and a grid to put them in. With 2 lists and 1 grid,
// season 1 is refused and STYLE_SEASON stays as it was. Only the character row follows the season
// here.
void UI_Controller::ChangeStyleSeason(int season) {
    if (season >= std::ssize(DB_Character::listIndex_Character) || season >= std::ssize(Style_Grid_Dummies_Character))
        return;
    STYLE_SEASON = season;
    GenerateStyle_Character(season);
}
