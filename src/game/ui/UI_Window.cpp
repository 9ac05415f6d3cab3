#include "game/ui/UI_Window.h"

#include <algorithm>

void UI_Window::Opened() {
    const std::vector<UI_Window*> screens = Scene::Root().GetAllInChildren<UI_Window>();
    for (UI_Window* open : screens) {
        if (open != this && open->give_way && open->GetNode().IsShown() && open->LiesOver(*this, screens)) {
            open->give_way();
        }
    }
}

// Within one order the later in the tree is drawn above. One that holds the other is a part of it.
bool UI_Window::LiesOver(const UI_Window& other, const std::vector<UI_Window*>& in_tree_order) const {
    if (GetNode().IsWithin(other.GetNode()) || other.GetNode().IsWithin(GetNode())) return false;
    if (order != other.order) return order > other.order;
    return std::ranges::find(in_tree_order, this) > std::ranges::find(in_tree_order, &other);
}
