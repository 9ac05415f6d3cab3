#include "game/ui/UI_Toast.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>
#include <vector>

#include "game/frame/GControl.h"
#include "game/ui/SmallWidgets.h"
#include "platform/DrawList.h"
#include "platform/Widgets.h"

namespace {

constexpr float kDefaultHold = 1.5f;
constexpr float kFadeSpeed = 3;
constexpr Vec2 kPadding{15, 7};  // the plate's margin round the text

int OrderOf(const Node& node) {
    const Panel* panel = node.GetInParents<Panel>();
    return panel ? panel->sorting_order : 0;
}

// Of the windows in view, the one drawn on top. It is the one in use: those below lie under its shade.
const UI_PopUpWindow* TopWindow() {
    const UI_PopUpWindow* top = nullptr;
    for (const UI_PopUpWindow* window : UI_PopUpWindow::Shown()) {
        if (window->GetNode().IsDoomed()) continue;
        if (!top || OrderOf(window->GetNode()) >= OrderOf(top->GetNode())) top = window;
    }
    return top;
}

// The whole of a window, in the space of `space`, less a rim round each part.
std::vector<Rect> WholeOf(const UI_PopUpWindow& window, const Node& space, float rim = 0) {
    const Affine to_space = space.ToWorld().Inverse();
    std::vector<Widget*> widgets = window.GetNode().GetAllInChildren<Widget>();
    for (const Handle<Node>& piece : window.apart) {
        if (piece) std::ranges::copy(piece->GetAllInChildren<Widget>(), std::back_inserter(widgets));
    }
    std::vector<Rect> parts;
    for (Widget* widget : widgets) {
        if (!widget->GetNode().IsShown()) continue;
        const Rect part = (to_space * widget->GetNode().ToWorld()).BoundsOf(widget->Bounds());
        parts.push_back(
            {part.x + rim, part.y + rim, std::max(part.w - 2 * rim, 0.0f), std::max(part.h - 2 * rim, 0.0f)});
    }
    return parts;
}

bool IsInHeading(const Node& node) {
    return std::ranges::any_of(UI_Heading::Shown(),
                               [&](const UI_Heading* heading) { return node.IsWithin(heading->GetNode()); });
}

bool IsPartOf(const Node& node, const UI_PopUpWindow& window) {
    return node.IsWithin(window.GetNode()) ||
           std::ranges::any_of(window.apart, [&](const Handle<Node>& piece) { return piece && node.IsWithin(*piece); });
}

// The titles and the buttons on the screen that no shade or lasting blocker covers, of every window, page and panel,
// or only of the window `within`, in the space of `space`. A scroll view takes drags, but is no button. This runs on
// every frame of a toast, so each entry of the list is looked at once.
std::vector<Rect> TitlesAndButtons(const DrawList& list, const Node& space, const UI_PopUpWindow* within = nullptr) {
    struct Seen {
        size_t order;  // in the list, which draws from the bottom up
        Rect rect;     // on the screen
    };
    std::vector<Seen> candidates;
    std::vector<Seen> blockers;  // the buttons that a touch would reach, but for those that stand only for a while
    const std::vector<DrawList::Entry>& entries = list.Entries();
    for (size_t order = 0; order < entries.size(); ++order) {
        const DrawList::Entry& entry = entries[order];
        auto* widget = dynamic_cast<Widget*>(entry.drawable);
        if (!widget) continue;
        auto* button = dynamic_cast<ButtonWidget*>(widget);
        if (button && !button->passing) blockers.push_back({order, entry.ScreenRect(*button)});
        const bool counts =
            button ? !button->id.empty() && !dynamic_cast<ScrollView*>(button) : IsInHeading(widget->GetNode());
        if (!counts || (within && !IsPartOf(widget->GetNode(), *within))) continue;
        const Rect rect = entry.ScreenRect(*widget);
        if (!rect.Empty()) candidates.push_back({order, rect});
    }
    const Affine to_space = (WorldToScreen() * space.ToWorld()).Inverse();
    std::vector<Rect> parts;
    for (const Seen& part : candidates) {
        const bool covered = std::ranges::any_of(blockers, [&](const Seen& blocker) {
            return blocker.order > part.order && blocker.rect.Contains(part.rect.Centre());
        });
        if (!covered) parts.push_back(to_space.BoundsOf(part.rect));
    }
    return parts;
}

// The height nearest to `wanted` at which `box`, moved up or down, stays on the screen and clear of `parts`.
std::optional<float> ClearHeight(Rect box, float wanted, const std::vector<Rect>& parts, float gap) {
    // A toast may touch the screen's edge, and the bounds that it fits between carry the floats' rounding.
    constexpr float kSlack = 0.5f;
    constexpr Rect kScreen{-kScreenSize.x / 2 * kUiUnitsPerPixel, -kScreenSize.y / 2 * kUiUnitsPerPixel,
                           kScreenSize.x * kUiUnitsPerPixel, kScreenSize.y * kUiUnitsPerPixel};
    std::vector<float> shifts{0};
    for (const Rect& part : parts) {
        shifts.push_back(part.Far() + gap - box.y);
        shifts.push_back(part.y - gap - box.Far());
    }
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    for (const float shift : shifts) {
        const Rect moved{box.x, box.y + shift, box.w, box.h};
        const bool on_screen = moved.y >= kScreen.y - kSlack && moved.Far() <= kScreen.Far() + kSlack;
        if (on_screen && std::ranges::none_of(parts, [&](const Rect& part) { return part.Overlaps(moved); })) {
            return wanted + shift;
        }
    }
    return std::nullopt;
}

}  // namespace

void UI_Toast::ShowToast(const std::string& TEXT, bool FORCE) { ShowToast(TEXT, kDefaultHold, FORCE); }

void UI_Toast::ShowToast(int POS_TYPE, const std::string& TEXT, bool FORCE) {
    ShowToast(POS_TYPE, TEXT, kDefaultHold, FORCE);
}

void UI_Toast::ShowToast(Vec3 POS, const std::string& TEXT, bool FORCE) { ShowToast(POS, TEXT, kDefaultHold, FORCE); }

void UI_Toast::ShowToast(const std::string& TEXT, float HOLD, bool FORCE) { ShowToast(vecBottom, TEXT, HOLD, FORCE); }

void UI_Toast::ShowToast(int POS_TYPE, const std::string& TEXT, float HOLD, bool FORCE) {
    ShowToast(POS_TYPE == TOAST_POSITION_TOP ? vecTop : vecBottom, TEXT, HOLD, FORCE);
}

void UI_Toast::ShowToast(Vec3 POS, const std::string& TEXT, float HOLD, bool FORCE) {
    if (FORCE_SHOW_THIS_ONE) return;
    GetNode().position = asked_ = POS;
    Label->SetText(TEXT);
    const Vec2 text = Label->TextSize();
    BG->size = BG_Shadow->size = Vec2{std::trunc(text.x), std::trunc(text.y)} + kPadding;
    DELAY = HOLD;
    Alpha = 1;
    FORCE_SHOW_THIS_ONE = FORCE;
    SetAlpha(1);
    SetActive(true);
}

void UI_Toast::SetAlpha(float ALPHA) {
    BG->color = Label->color = kWhite.WithAlpha(Clamp01(ALPHA));
    BG_Shadow->color = kBlack.WithAlpha(Clamp01(ALPHA));
}

void UI_Toast::OnFrame() {
    DELAY -= GControl::deltaTime_UI();
    if (Alpha < 0) {
        FORCE_SHOW_THIS_ONE = false;
        SetActive(false);
    } else if (DELAY <= 0) {
        Alpha -= kFadeSpeed * GControl::deltaTime_UI();
        SetAlpha(Alpha);
    }
}

// A window may open under the toast, and grows as it pops up, so this looks again every frame, once everything
// has had its frame, and before anything is drawn. Beside a window too tall to leave room, the toast may lie over the
// window's frame, as over the attendance's; failing that, over what lies in it. Where no height keeps clear of every
// title and button, as for a toast of two lines beside a result board, it keeps clear of those of the window on top.
void UI_Toast::KeepClear() {
    // Of a window's frame, and of the edges of the pieces in it.
    constexpr float kRim = 4 * kUiUnitsPerPixel;
    const Node& space = *GetNode().Parent();
    GetNode().position = asked_;
    const Rect box = (space.ToWorld().Inverse() * BG->GetNode().ToWorld()).BoundsOf(BG->Bounds());
    const auto clear_of = [&](const std::vector<Rect>& parts) {
        const auto height = ClearHeight(box, asked_.y, parts, clearance);
        if (height) GetNode().position.y = *height;
        return height.has_value();
    };
    const auto with = [](std::vector<Rect> parts, const std::vector<Rect>& more) {
        std::ranges::copy(more, std::back_inserter(parts));
        return parts;
    };
    const DrawList list;
    const std::vector<Rect> in_use = TitlesAndButtons(list, space);
    const UI_PopUpWindow* top = TopWindow();
    if (!top) {
        clear_of(in_use);
    } else if (!clear_of(with(in_use, WholeOf(*top, space))) && !clear_of(with(in_use, WholeOf(*top, space, kRim))) &&
               !clear_of(in_use)) {
        clear_of(TitlesAndButtons(list, space, top));
    }
}
