/*
 * Builds tutorial pieces that attach themselves to buttons elsewhere in the scene. A cover knows
 * its target by id, searches the whole scene for it, and in OnAnimate takes over the target's box,
 * converted to the coordinates of its own page. A pointer does the same and then arranges four
 * shades, a ring, a hand and a caption around that box. Because the search is repeated while the
 * target is missing or hidden, an overlay can be built before the buttons that it points at.
 */
#include "scene/Guide.h"

#include "platform/Time.h"
#include "scene/Kit.h"

namespace {

class CoverButton : public ButtonWidget {
protected:
    // With no target in view the cover shrinks to an empty box at the page's origin.
    void OnAnimate() override { LieOn(TargetBox().value_or(Rect{})); }

    // In the coordinates of the page; none while the target is not in view.
    std::optional<Rect> TargetBox() {
        // The centre decides: a button that has slid half out of the frame still counts while its
        // centre is within 140 by 90 of the origin.
        constexpr Rect kInsideFrame{-140, -90, 280, 180};
        // A target that is still shown is kept, which saves a walk through the scene. One that is
        // gone or hidden is looked up again, since another button may bear the same id by then.
        if (!target_ || !target_->GetNode().IsShown()) target_ = FindTarget();
        if (!target_) return std::nullopt;
        // Only a cover that acts on the press borrows the key. A pointer to "play.move" thus
        // trades its Enter for the left arrow, while one that acts on the click keeps Enter.
        if (target_->key != Key::kNone && on_press) key = target_->key;
        // From the target's own space to the world and from there into the page, so the box fits
        // even if the two have different scales.
        const Affine to_page = GetNode().Parent()->ToWorld().Inverse() * target_->GetNode().ToWorld();
        const Rect box = to_page.BoundsOf(target_->Bounds());
        return kInsideFrame.Contains(box.Centre()) ? std::optional(box) : std::nullopt;
    }

    void LieOn(Rect box) {
        GetNode().position = ToVec3(box.Centre());
        size = {box.w, box.h};
    }

private:
    ButtonWidget* FindTarget() const {
        for (ButtonWidget* button : Scene::Root().GetAllInChildren<ButtonWidget>()) {
            // A cover bears the id of its target, so without the cast it could find itself or
            // another cover.
            if (button->id == id && button->GetNode().IsShown() && !dynamic_cast<CoverButton*>(button)) return button;
        }
        return nullptr;
    }

    Handle<ButtonWidget> target_;
};

class Pointer : public CoverButton {
public:
    void Build(Color shade, HandFrom from) {
        from_ = from;
        // The pivot in the corner lets CutHole use the x and y of a rectangle as the position.
        for (auto& side : shades_) side = Image(*this, "shade", {.size = kScreenSize, .color = shade, .pivot = {0, 0}});
        face = Image(*this, "face", {.sprite = kYellow, .size = kOwnFace.Size(), .hidden = true});
        Image(*face, "icon", {.sprite = "icon_play"});
        Node& marks = Group(*this, "marks");
        ring_ = Image(marks, "ring", {.sprite = "ui_outline", .size = kOwnFace.Size()});
        Swing<TweenColor>(*ring_, kWhite, kGoldText, 0.35f);
        hand_above_ = Hand(marks, true);
        hand_below_ = Hand(marks, false);
        caption = Group(marks, "caption");
        // Before the first animation there is no box: the marks are hidden and the shades close
        // over the whole page.
        Frame({});
    }

    Handle<Node> caption;

protected:
    void OnAnimate() override {
        constexpr float kPatience = 0.7f;  // longer than any panel takes to slide in
        const auto box = TargetBox();
        // Unscaled time, so the wait also ends while the game's own time stands still. Seeing the
        // target once starts it afresh.
        seconds_lost_ = box ? 0 : seconds_lost_ + Time::UnscaledDelta();
        face->SetActive(seconds_lost_ > kPatience);
        // The target's box comes first, then the pointer's own face, and during the wait neither,
        // so nothing can be pressed by mistake.
        Frame(box.value_or(face->IsActive() ? kOwnFace : Rect{}));
    }

private:
    static constexpr float kWidestMenuButton = 100;
    static constexpr Rect kOwnFace{-28, -50, 56, 22};

    // LieOn has to come first, since all that follows measures from the size it sets. The ring,
    // the shades and the hands are children of the pointer and move along with it.
    void Frame(Rect box) {
        LieOn(box);
        ring_->GetNode().Parent()->SetActive(!box.Empty());
        ring_->size = size + Vec2{4, 4};
        // The hole is 1 wider than the button on each side and the ring 2, so the ring overlaps
        // the edge of the shade.
        CutHole(box.Empty() ? Vec2{} : size * 0.5f + Vec2{1, 1});

        // At the top of the screen a hand from above would be lost beyond its edge, unless it comes down to the
        // button, which its bobbing then touches.
        constexpr float kBob = 8;
        // The hand takes the side towards the middle of the screen: above a button centred at y
        // -40, below one at 50. kAbove overrules this.
        const bool from_above = from_ == HandFrom::kAbove || box.Centre().y < 0;
        hand_above_->SetActive(from_above);
        hand_below_->SetActive(!from_above);
        // Above a play button it would hide the track, so it rests on the button, beside the icon.
        hand_above_->position = size.x > kWidestMenuButton  ? Vec3{size.x / 3, -8, 0}
                                : from_ == HandFrom::kAbove ? Vec3{0, size.y / 2 - kBob, 0}
                                                            : Vec3{0, size.y / 2, 0};
        hand_below_->position.y = -size.y / 2;
        caption->position.y = (size.y / 2 + 32) * (from_above ? 1 : -1);
    }

    // The strips above and below run the full width, and those at the sides are only as high as
    // the hole, so no two overlap and darken the page twice. For a half size of 57 by 16.5 the
    // right one starts at 57 and is 33 high. A zero half size leaves two strips that meet at the
    // centre.
    void CutHole(Vec2 half) {
        constexpr float kFar = 400;
        const Rect sides[] = {{-kFar, half.y, 2 * kFar, kFar},
                              {-kFar, -half.y - kFar, 2 * kFar, kFar},
                              {-half.x - kFar, -half.y, kFar, 2 * half.y},
                              {half.x, -half.y, kFar, 2 * half.y}};
        for (size_t i = 0; i < shades_.size(); ++i) {
            shades_[i]->GetNode().position = {sides[i].x, sides[i].y, 0};
            shades_[i]->size = sides[i].Size();
        }
    }

    HandFrom from_ = HandFrom::kNearerEdge;
    std::array<Handle<ImageWidget>, 4> shades_;
    Handle<ImageWidget> ring_;
    Handle<Node> hand_above_, hand_below_;
    float seconds_lost_ = 0;
};

template <class T>
T& AddCover(Parent page, const std::string& button, Action action) {
    auto& cover = Group(page, button).Add<T>();
    cover.id = button;
    cover.sinks = false;
    cover.on_click = std::move(action);
    return cover;
}

}  // namespace

Node& OverlaySpace(Node& overlay, float scale) {
    overlay.Add<Panel>(kOrderOverlays);
    return PixelSpace(overlay, scale);
}

Node& GuidePage(Parent overlay, std::string name) {
    Node& page = Group(overlay, std::move(name), {.hidden = true});
    Blocker(page, "blocker");
    return page;
}

ButtonWidget& Cover(Parent page, const std::string& button, Action action) {
    return AddCover<CoverButton>(page, button, std::move(action));
}

ButtonWidget& PointAt(Parent page, const std::string& button, Action action, Color shade, HandFrom from) {
    auto& pointer = AddCover<Pointer>(page, button, std::move(action));
    // A first choice, which a cover that acts on the press gives up for its target's key.
    pointer.key = Key::kEnter;
    pointer.Build(shade, from);
    return pointer;
}

LabelWidget& HandCaption(ButtonWidget& pointer) {
    // The cast is unchecked, so the button must come from PointAt. The label hangs from the
    // caption node, which Frame keeps on the same side as the hand.
    pointer.label =
        Label(*static_cast<Pointer&>(pointer).caption, "caption", {.size = 9, .box = {76, 0}, .color = kGoldText});
    return *pointer.label;
}

LabelWidget& CoachSays(Parent page, Vec2 at) {
    Node& speech = Group(page, "coach", {.at = at});
    // The bubble reaches from -62 to 102 about the node, so it is the whole group, portrait
    // included, that is roughly centred.
    Image(speech, "bubble", {.at = {20, 0}, .sprite = "ui_bubble_dark", .size = {164, 40}});
    Image(speech, "tail", {.at = {-63, 0}, .sprite = "ui_bubble_dark_tail"}).GetNode().rotation.z = -90;
    Image(speech, "portrait", {.at = {-86, 0}, .sprite = "character_icon_019"}).GetNode().scale.x = -1;
    return Label(speech, "guide", {.at = {20, 0}, .box = {154, 35}});
}

Node& Hand(Parent parent, bool points_down) {
    const float away = points_down ? 1 : -1;
    Node& tip = Group(parent, "hand");
    auto& hand = Image(tip, "glove", {.sprite = points_down ? "ui_hand_down" : "ui_hand"});
    // The glove bobs between 8 and 14 from the tip, upwards if it points down and downwards if it
    // points up, so the node itself can be set on a button's edge.
    Swing<TweenPosition>(hand, Vec3{3, 8 * away, 0}, Vec3{3, 14 * away, 0}, 0.35f).ResetToBeginning();
    return tip;
}
