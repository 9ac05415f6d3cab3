/*
 * Lays out, scrolls and edits the interactive widgets. Grid and ScrollView work out targets when
 * asked, and their OnAnimate glides towards them by a share of the remaining way per call.
 * ScrollView derives its limits from the children's measured boxes each time, so they follow
 * changes in the content. Text inputs share one focus handle, which decides who shows the caret
 * and is dropped when its holder hides.
 */
#include "platform/Widgets.h"

#include <algorithm>
#include <limits>

#include "platform/Format.h"
#include "platform/Time.h"

namespace {

// Of the remaining way, in one frame.
constexpr float kGlideShare = 0.22f;
// A glide only ever covers part of the way, 0 to 22 to 39.16 for a target of 100, so within this
// distance the value is set to its target.
constexpr float kSnapDistance = 0.25f;

Handle<TextInput> focused_input;

// Answers whether the value has arrived.
bool GlideTowards(float& value, float target, float snap_distance) {
    value = std::abs(target - value) <= snap_distance ? target : Lerp(value, target, kGlideShare);
    return value == target;
}

bool TakesRoom(const Node* node) { return node->IsActive() && !node->IsDoomed(); }

// Widens `low` and `high` to hold the boxes of all widgets at and below the node.
void Measure(const Node& node, const Affine& to_content, bool vertical, float& low, float& high) {
    if (!TakesRoom(&node)) return;
    const Affine to_here = to_content * node.ToParent();
    if (auto* widget = node.Get<Widget>()) {
        // The qualified call takes the base class's box even where a widget overrides Bounds.
        const Rect box = to_here.BoundsOf(widget->Widget::Bounds());
        low = std::min(low, vertical ? box.y : box.x);
        high = std::max(high, vertical ? box.Far() : box.Right());
        if (!box.Empty() && node.Get<ButtonWidget>()) return;  // a cell's touch area stands for all of it
    }
    for (int i = 0; i < node.ChildCount(); ++i) Measure(node.ChildAt(i), to_here, vertical, low, high);
}

}  // namespace

void ButtonWidget::HandDown(DrawState& state) const {
    if (!sinks || !IsHeld()) return;
    // The shift goes on the screen origin, so it is one screen unit at any scale of the node.
    state.to_screen.origin.y += 1;
    state.tint = state.tint * Color{0.8f, 0.78f, 0.84f};
}

void Grid::Reposition() {
    std::vector<Node*> children = GetNode().Children();
    std::erase_if(children, std::not_fn(TakesRoom));
    const int count = static_cast<int>(children.size());
    // A line is never longer than the number of children, so two children with per_line 3 are
    // centred as a pair. With no children it is 0, but then the loop that divides by it does not
    // run.
    const int line = per_line > 0 ? std::min(per_line, count) : count;
    const auto place = [&](int along, int across) {
        const Vec2 index{static_cast<float>(vertical ? across : along), static_cast<float>(vertical ? along : across)};
        return Vec3{index.x * cell.x, -index.y * cell.y, 0};
    };

    // Old glides would otherwise go on pulling children away from their new places.
    glides_.clear();
    for (int i = 0; i < count; ++i) {
        Vec3 target = place(i % line, i / line);
        // Subtracts half the way to the far corner of the whole grid: three cells of width 100
        // stand at -100, 0 and 100. A last line that is not full is not centred by itself.
        if (centred) target = target - place(line - 1, (count - 1) / line) * 0.5f;
        if (smooth) {
            glides_.push_back({children[i], target});
        } else {
            children[i]->position = target;
        }
    }
}

void Grid::OnAnimate() {
    const float snap = std::max(kSnapDistance, cell.Length() / 100);
    std::erase_if(glides_, [snap](const Glide& glide) {
        if (!glide.node) return true;
        // Both axes must move in each call, so x is glided before the && that could skip it.
        const bool x_arrived = GlideTowards(glide.node->position.x, glide.target.x, snap);
        return GlideTowards(glide.node->position.y, glide.target.y, snap) && x_arrived;
    });
}

float& ScrollView::Offset() const { return vertical ? content->position.y : content->position.x; }

// A list that is shorter than the window stays at its start: the left, or the top.
ScrollView::Limits ScrollView::FindLimits() const {
    float first = std::numeric_limits<float>::max(), last = -first;
    // Leaves out the content's position, so the limits do not depend on how far it is scrolled.
    const Affine scaled{{content->scale.x, 0}, {0, content->scale.y}, {}};
    for (int i = 0; i < content->ChildCount(); ++i) Measure(content->ChildAt(i), scaled, vertical, first, last);
    if (first > last) return {};
    const float half = (vertical ? size.y : size.x) / 2 - margin;
    // With half 200, vertical content from -1000 to 0 gives 200 to 800. Content from -100 to 0
    // gives 200 and -100, and high is raised to 200, which pins it to the top and keeps low <=
    // high for the clamp in GlideTo.
    const float low = half - last, high = -half - first;
    return vertical ? Limits{low, std::max(low, high)} : Limits{std::min(low, high), high};
}

void ScrollView::ResetPosition() {
    const Limits limits = FindLimits();
    Offset() = vertical ? limits.low : limits.high;
    target_.reset();
}

void ScrollView::GlideTo(float offset) {
    const Limits limits = FindLimits();
    target_ = std::clamp(offset, limits.low, limits.high);
}

void ScrollView::CentreOn(const Node& child) {
    const Vec2 place = GetNode().ToWorld().Inverse()(child.WorldPosition().XY());
    // Moves the content back by the child's distance from the view's middle: a child at -120 with
    // offset 200 needs 320. Near the ends GlideTo clamps this, and the child stays off centre.
    GlideTo(Offset() - (vertical ? place.y : place.x));
}

// Counts from the pending target, so quick scrolls add up instead of starting from wherever the
// glide has got to.
void ScrollView::ScrollBy(float distance) { GlideTo(target_.value_or(Offset()) + (vertical ? distance : -distance)); }

void ScrollView::Drag(Vec2 local_distance) {
    constexpr float kOverscrollGrip = 0.35f;
    const Limits limits = FindLimits();
    const bool beyond = Offset() < limits.low || Offset() > limits.high;
    // Past a limit the content follows only in part, 3.5 for a drag of 10.
    const float distance = (vertical ? local_distance.y : local_distance.x) * (beyond ? kOverscrollGrip : 1);
    Offset() += distance;
    dragged_ += distance;
    dragging_ = true;
    target_.reset();
}

void ScrollView::Release() {
    constexpr float kCoastFrames = 8;
    dragging_ = false;
    // A speed of 5 coasts 40 further. Even at speed 0 the glide is needed, as it brings content
    // dragged past a limit back.
    GlideTo(Offset() + std::exchange(drag_speed_, 0) * kCoastFrames);
}

float ScrollView::Progress() const {
    const Limits limits = FindLimits();
    if (limits.low == limits.high) return 0;
    const float share = Clamp01((Offset() - limits.low) / (limits.high - limits.low));
    // The offset grows towards the end of a vertical list but falls towards the end of a
    // horizontal one.
    return vertical ? share : 1 - share;
}

void ScrollView::HandDown(DrawState& state) const {
    state.clip = state.clip.Intersection(state.to_screen.BoundsOf({-size.x / 2, -size.y / 2, size.x, size.y}));
}

void ScrollView::OnAnimate() {
    const float moved = std::exchange(dragged_, 0);
    // Averages the movement of each animation call, which may gather several drags. Holding still
    // halves the speed every time, so a pause before letting go leaves little to coast on.
    if (dragging_) drag_speed_ = Lerp(drag_speed_, moved, 0.5f);
    if (target_ && GlideTowards(Offset(), *target_, kSnapDistance)) target_.reset();
}

void ScrollThumb::OnAnimate() {
    if (view) GetNode().position = Lerp(start, end, view->Progress());
}

TextInput* TextInput::Focused() { return focused_input; }

void TextInput::DropFocus() {
    if (focused_input) focused_input->composition_.clear();
    focused_input = nullptr;
}

void TextInput::Insert(std::string_view text) {
    if (std::exchange(selected_, false)) value.clear();
    std::u32string characters = DecodeUtf8(value) + DecodeUtf8(text);
    std::erase_if(characters, [](char32_t code) { return code < ' '; });
    // The limit counts code points, not bytes, so a character is never cut in two; what is too
    // much is lost from the end of the value.
    value = EncodeUtf8(characters.substr(0, max_characters));
    composition_.clear();
    on_change();
}

void TextInput::Erase() {
    std::u32string characters = DecodeUtf8(value);
    if (characters.empty() || !composition_.empty()) return;  // the input method edits its own text
    characters.pop_back();
    value = std::exchange(selected_, false) ? "" : EncodeUtf8(characters);
    on_change();
}

void TextInput::Clicked() {
    // Read before the focus moves: the first click selects the whole value, and a second one on
    // the focused input lifts the selection.
    selected_ = selects_all && focused_input != this && !value.empty();
    focused_input = this;
    on_click();
}

void TextInput::OnHide() {
    if (focused_input == this) DropFocus();
}

void TextInput::OnAnimate() {
    if (!label) return;
    const bool focused = focused_input == this;
    const bool prompting = value.empty() && !focused;
    const bool caret_lit = focused && std::fmod(Time::UnscaledNow(), 1.0) < 0.6;
    label->markup = false;
    label->color.a = prompting || (selected_ && focused && !caret_lit) ? 0.55f : 1;
    // A space stands in for the unlit caret, so the text keeps its number of characters as it
    // blinks.
    label->SetText(prompting ? placeholder : value + composition_ + (caret_lit ? "|" : focused ? " " : ""));
}
