/*
 * Flattens the scene tree into entries sorted by drawing order, each with the transform, tint and
 * clip that its ancestors handed down. Painting walks them forwards and the search for a button
 * backwards, so a touch finds the one painted last. Entries point at drawables without owning
 * them, so a list must not outlive a change to the tree.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <ranges>

#include "platform/Widgets.h"

Rect DrawList::Entry::ScreenRect(Widget& widget) const {
    return state.to_screen.BoundsOf(widget.Bounds()).Intersection(state.clip);
}

namespace {

// The room of lists made before, so that a frame's lists need not ask for memory again.
thread_local std::vector<std::vector<DrawList::Entry>> spare_entries;

}  // namespace

DrawList::DrawList(Vec2 shake) {
    if (!spare_entries.empty()) {
        entries_ = std::move(spare_entries.back());
        spare_entries.pop_back();
    }
    DrawState top{.to_screen = WorldToScreen()};
    top.to_screen.origin += shake;
    entries_.reserve(512);
    Collect(Scene::Root(), top);
    // The sort must be stable to keep the tree's sequence within an order: orders 0, 5, 0 give the
    // first, the third, then the second.
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) { return entry.state.order; });
}

DrawList::~DrawList() {
    entries_.clear();
    spare_entries.push_back(std::move(entries_));
}

void DrawList::Collect(const Node& node, DrawState state) {
    if (!node.IsShown() || node.IsDoomed()) return;
    state.to_screen = state.to_screen * node.ToParent();
    state.tint.a *= node.opacity;
    // All drawables of the node alter the state before any is listed, so their sequence on the
    // node does not decide which of them is affected.
    for (const Drawable* drawable : node.drawables_) drawable->HandDown(state);
    for (Drawable* drawable : node.drawables_) {
        if (!drawable->IsEnabled()) continue;
        entries_.push_back({drawable, state});
        // Only the entry's copy gets this order; children inherit the one in `state`.
        entries_.back().state.order = drawable->Order(state.order);
    }
    for (const auto& child : node.children_) Collect(*child, state);
}

std::span<const DrawList::Entry> DrawList::Uncovered() const {
    for (size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].drawable->CoversScreen(entries_[i].state)) return std::span(entries_).subspan(i);
    }
    return entries_;
}

const DrawList::Entry* DrawList::TopButtonAt(Vec2 screen) const {
    for (const Entry& entry : entries_ | std::views::reverse) {
        auto* button = dynamic_cast<ButtonWidget*>(entry.drawable);
        if (button && entry.ScreenRect(*button).Contains(screen)) return &entry;
    }
    return nullptr;
}

bool DrawList::IsReachable(const Entry& button) const {
    const Rect rect = button.ScreenRect(static_cast<Widget&>(*button.drawable));
    // Compares addresses, so the entry must come from this very list. A button covered at its
    // centre counts as unreachable even if its edges show.
    return !rect.Empty() && TopButtonAt(rect.Centre()) == &button;
}
