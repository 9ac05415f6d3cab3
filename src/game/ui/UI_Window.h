#pragma once

#include "platform/Action.h"
#include "platform/Scene.h"

// Marks a screen: a page, a menu or a window. A screen that opens is in view with its buttons reachable, so the
// windows that would lie over it close first, whoever opened them. Without this a window that opened by itself,
// such as the day's attendance, would hide the settings that SAVE on a popup above it opens.
class UI_Window : public Component {
public:
    int order = 0;    // the sorting order it is drawn at
    Action give_way;  // how it closes for another; none for a screen that stays, as a page does

    // For a screen that slides into view without having been hidden.
    void Opened();

protected:
    void OnShow() override { Opened(); }

private:
    bool LiesOver(const UI_Window& other, const std::vector<UI_Window*>& in_tree_order) const;
};
