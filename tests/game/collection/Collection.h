/*
 * Opens the tabs of the Collection, acts on their cells and reads back what they show. The actions
 * build on each other: TapCell and TapBuy go through ScrollTo, which goes through Open, so each of
 * them walks in from the tab bar again and waits for the view to come to rest. The readers fetch
 * the shelf anew on each call, so they see the present cells even after a rebuild.
 */
#pragma once

#include "game/collection/CollectionCell.h"
#include "game/collection/ItemPreview.h"
#include "game/collection/StyleShelf.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"
#include "support/Game.h"

// A tab of the Collection, by the word in the names of its buttons.
struct Tab {
    std::string kind;
    int number;

    StyleShelf Shelf() const { return StyleShelf::Of(Ui(), number); }
};

inline const Tab kCharacters{"character", UI_Controller::TAB_STYLE_CHARACTER};
inline const Tab kBags{"bag", UI_Controller::TAB_STYLE_SANDBAG};
inline const Tab kHits{"hit", UI_Controller::TAB_STYLE_HIT};
inline const Tab kAuras{"aura", UI_Controller::TAB_STYLE_AURA};
inline const Tab kPlaces{"place", UI_Controller::TAB_STYLE_PLACE};

inline void Open(Game& game, const Tab& tab) {
    game.Click("tab.collection");
    // The plural names the tab and the singular its items: "collection.bags" but
    // "collection.bag-7".
    game.Click("collection." + tab.kind + "s");
    game.Wait(1.5);
}

inline void ScrollTo(Game& game, const Tab& tab, int index) {
    Open(game, tab);
    tab.Shelf().view.CentreOn(tab.Shelf().cells.at(index)->GetNode());
    game.Wait(1);
}

inline void TapCell(Game& game, const Tab& tab, int index) {
    ScrollTo(game, tab, index);
    game.Click("collection." + tab.kind + "-" + std::to_string(index));
}

inline std::string BuyButton(const Tab& tab, int index) {
    return "collection.buy-" + tab.kind + "-" + std::to_string(index);
}

inline void TapBuy(Game& game, const Tab& tab, int index) {
    ScrollTo(game, tab, index);
    game.Click(BuyButton(tab, index));
}

inline ItemPreview& PreviewOf(const Tab& tab, const CollectionCell& cell) {
    // A preview is no child of its cell. The two are matched by position, so the previews must
    // stay in the order of DUMMY_ORDER_INDEX.
    return *tab.Shelf().previews.Children().at(cell.DUMMY_ORDER_INDEX)->Get<ItemPreview>();
}

// The cells that carry the selection marker.
inline std::vector<int> Marked(const Tab& tab) {
    std::vector<int> marked;
    for (const CollectionCell* cell : tab.Shelf().cells) {
        if (PreviewOf(tab, *cell).Object_Select_Circle->IsActive()) marked.push_back(cell->DUMMY_ORDER_INDEX);
    }
    return marked;
}

// Asks the cell and not the profile, so it also shows whether the cell was refreshed.
inline bool IsOwned(const Tab& tab, int index) { return tab.Shelf().cells.at(index)->available; }

// Long enough after the last press for the menus to take it.
inline void PressBack(Game& game) {
    game.Wait(0.6);
    game.Press(Key::kEscape);
    game.Frames(2);
}
