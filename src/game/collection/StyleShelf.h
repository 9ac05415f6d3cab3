#pragma once

#include <vector>

class CollectionCell;
class Grid;
class Node;
class ScrollView;
class UI_Controller;

// The controller's fields for one tab of the Collection, gathered so that all five can be treated alike.
struct StyleShelf {
    static constexpr int kTabs = 5;

    static StyleShelf Of(UI_Controller& ui, int tab);
    static StyleShelf Of(UI_Controller& ui, int tab, int season);

    void ShowItems(bool shown) const;
    // Puts the selection marker on one cell, and takes it off all others.
    void Mark(int order_index) const;

    Grid& grid;
    Node& previews;
    ScrollView& view;
    Node& scroll_bar;
    Node& tab_light;
    bool& first_show;
    bool& centred;
    std::vector<CollectionCell*> cells;  // none during a rebuild
};
