#include "game/ui/UI_Toast.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "game/frame/GControl.h"
#include "game/ui/SmallWidgets.h"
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

// What a toast must not lie over, in the space of `space`: the whole window, or only its title and buttons.
std::vector<Rect> PartsOf(const UI_PopUpWindow& window, const Node& space, bool whole) {
    const Affine to_space = space.ToWorld().Inverse();
    std::vector<Widget*> widgets = window.GetNode().GetAllInChildren<Widget>();
    for (const Handle<Node>& piece : window.apart) {
        if (piece) std::ranges::copy(piece->GetAllInChildren<Widget>(), std::back_inserter(widgets));
    }
    std::vector<Rect> parts;
    for (Widget* widget : widgets) {
        const auto* button = dynamic_cast<const ButtonWidget*>(widget);
        const bool in_title = window.title && widget->GetNode().IsWithin(*window.title);
        const bool counts = whole || in_title || (button && !button->id.empty());
        if (!counts || !widget->GetNode().IsShown()) continue;
        parts.push_back((to_space * widget->GetNode().ToWorld()).BoundsOf(widget->Bounds()));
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
    KeepClearOfPopups();
    DELAY -= GControl::deltaTime_UI();
    if (Alpha < 0) {
        FORCE_SHOW_THIS_ONE = false;
        SetActive(false);
    } else if (DELAY <= 0) {
        Alpha -= kFadeSpeed * GControl::deltaTime_UI();
        SetAlpha(Alpha);
    }
}

// A window may pop up after the toast, and grows as it pops up, so this looks again every frame.
void UI_Toast::KeepClearOfPopups() {
    const Node& space = *GetNode().Parent();
    GetNode().position = asked_;
    const UI_PopUpWindow* window = TopWindow();
    if (!window) return;
    const Rect box = (space.ToWorld().Inverse() * BG->GetNode().ToWorld()).BoundsOf(BG->Bounds());
    for (const bool whole : {true, false}) {
        if (const auto height = ClearHeight(box, asked_.y, PartsOf(*window, space, whole), clearance)) {
            GetNode().position.y = *height;
            return;
        }
    }
}
