#pragma once

// Inside the engine: what is shown, back to front. Drawing and touches both go by it.

#include <span>
#include <vector>

#include "platform/Drawable.h"

class ButtonWidget;
class Widget;

class DrawList {
public:
    struct Entry {
        Drawable* drawable;
        DrawState state;

        Rect ScreenRect(Widget& widget) const;  // the part that is in view
    };

    explicit DrawList(Vec2 shake = {});
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;
    ~DrawList();

    const std::vector<Entry>& Entries() const { return entries_; }
    std::span<const Entry> Uncovered() const;  // from the last entry that covers the screen
    const Entry* TopButtonAt(Vec2 screen) const;
    bool IsReachable(const Entry& button) const;

private:
    void Collect(const Node& node, DrawState state);

    std::vector<Entry> entries_;
};
