#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Drawable.h"
#include "platform/Input.h"

class ScrollView;

// Gives its sorting order to the widgets below it.
class Panel : public Drawable {
public:
    int sorting_order = 0;

    explicit Panel(int sorting_order = 0) : sorting_order(sorting_order) {}
    void HandDown(DrawState& state) const override { state.order = sorting_order; }
};

class Widget : public Drawable {
public:
    Vec2 size;               // local units
    Vec2 pivot{0.5f, 0.5f};  // where the node lies in the box: (0, 0) is the bottom left

    virtual Rect Bounds() { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

// A sprite by name, stretched between its borders when it has any; a plain colour without a name.
class ImageWidget : public Widget {
public:
    enum class Fill { kFromLeft, kFromRight, kFromBottom, kFromCentre, kClockwise };

    float fill_amount = 1;
    Fill fill = Fill::kFromLeft;
    bool keep_native_size = false;  // takes the size of every sprite it is given
    bool card = false;              // the text on it must end above its bottom border, or it reads as clipped
    bool grey = false;
    Blend blend = Blend::kNormal;

    void SetSprite(std::string_view name);
    const std::string& SpriteName() const { return sprite_name_; }
    void UseNativeSize();

    Rect Bounds() override;
    Rect Inside();  // the bounds less the sprite's borders
    void Draw(Canvas& canvas, const DrawState& state) override;
    bool CoversScreen(const DrawState& state) override;

private:
    const SpriteFrame* Frame();

    std::string sprite_name_;
    const SpriteFrame* frame_ = nullptr;
    bool looked_up_ = false;
};

// Shows sprites in turn on the image of its node, on unscaled time.
class ImageAnimation : public Component {
public:
    std::vector<std::string> sprites;
    float fps = 10;
    bool loop = true;

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    void ResetToBeginning() { time_ = 0; }
    bool IsPlaying() const { return playing_; }

protected:
    void OnAnimate() override;

private:
    bool playing_ = true;
    float time_ = 0;
};

// Text with markup: [rrggbb], [b], [s], [sub] and their closers ([-] for a colour); other brackets are literal.
// It wraps at size.x and shrinks until it fits `size`; a 0 leaves that side free. `align` also says whether
// the node is at the left edge, the centre or the right edge; pivot.y places it vertically.
class LabelWidget : public Widget {
public:
    float font_size = 8;
    float smallest_share = 0.6f;  // of the font size
    Align align = Align::kCentre;
    bool wrap = true;
    bool bold = true;
    bool markup = true;
    bool cut = false;                     // what fits not even at the smallest size ends early, in an ellipsis
    float outline = 0.12f;                // in ems
    std::function<std::string()> source;  // when set, the label always shows what it answers

    static void SetLanguage(std::string tag);  // chooses regional glyphs and line breaks

    void SetText(std::string_view text);
    const std::string& Text();
    std::string PlainText();
    Vec2 TextSize();
    float Width() { return TextSize().x; }
    bool IsClipped();  // it does not fit even at its smallest, or lacks a glyph

    Rect Bounds() override;  // of the text itself
    void Draw(Canvas& canvas, const DrawState& state) override;

protected:
    void OnHide() override { layout_.reset(); }

private:
    struct Shape {
        Vec2 box;
        float font_size = 0;
        Align align = Align::kCentre;
        int language = 0;

        bool operator==(const Shape&) const = default;
    };

    std::vector<TextSpan> Spans();
    TextLayout* Layout();
    bool MayBeInView(const DrawState& state) const;
    bool Fits() const;
    void CutToFit(TextRequest& request);

    std::string text_;
    std::unique_ptr<TextLayout> layout_;
    Shape shape_;
};

std::vector<TextSpan> ParseMarkup(std::string_view text, bool bold);

// An area that takes touches; only the topmost gets one. Without handlers it is a blocker.
class ButtonWidget : public Widget {
public:
    std::string id;        // "screen.purpose"; empty for blockers
    Key key = Key::kNone;  // presses the button when a touch could reach it
    bool sinks = true;     // everything on it dips and darkens while it is held
    // A press that a passing blocker over it takes is kept, and clicks it as soon as a touch could reach it again.
    // It is held meanwhile, and a second press does not click it twice.
    bool waits_out_blockers = false;
    bool passing = false;  // a blocker that stands only for a while
    Action on_press, on_release, on_click;
    Handle<ScrollView> scrolls;  // what a drag on it moves; else the scroll view above it
    Handle<ImageWidget> face, icon;
    Handle<LabelWidget> label;

    bool IsHeld() const { return holders_ > 0; }
    void HandDown(DrawState& state) const override;

protected:
    virtual void Clicked() { on_click(); }

private:
    friend class TouchRouter;
    int holders_ = 0;
};

// Lays out its visible children in a row or a column.
class Grid : public Component {
public:
    Vec2 cell;
    bool vertical = false;
    int per_line = 0;      // 0 for a single line
    bool centred = false;  // else the first child sits on the grid's origin
    bool smooth = false;   // children glide to their places, and then snap to them exactly

    void Reposition();

protected:
    void OnStart() override { Reposition(); }
    void OnAnimate() override;

private:
    struct Glide {
        Handle<Node> node;
        Vec3 target;
    };
    std::vector<Glide> glides_;
};

// A clipped window on `content`, moved by drags and the wheel.
class ScrollView : public ButtonWidget {
public:
    Handle<Node> content;
    bool vertical = false;
    float margin = 0;  // free room at both ends

    ScrollView() { sinks = false; }

    void ResetPosition();
    void CentreOn(const Node& child);  // glides there, as far as the ends allow
    void ScrollBy(float distance);     // glides too
    void Drag(Vec2 local_distance);
    void Release();
    float Progress() const;  // 0 at the start, 1 at the end

    void HandDown(DrawState& state) const override;

protected:
    void OnAnimate() override;

private:
    struct Limits {
        float low = 0, high = 0;
    };

    float& Offset() const;
    Limits FindLimits() const;
    void GlideTo(float offset);

    std::optional<float> target_;
    float drag_speed_ = 0, dragged_ = 0;
    bool dragging_ = false;
};

// Slides its node between two positions to show how far a view is scrolled.
class ScrollThumb : public Component {
public:
    Handle<ScrollView> view;
    Vec3 start, end;

protected:
    void OnAnimate() override;
};

// One line of typed text, shown on `label`. A click gives it the focus.
class TextInput : public ButtonWidget {
public:
    std::string value;
    std::string placeholder;
    int max_characters = 32;
    bool selects_all = false;  // the first edit after a click replaces the whole text
    Action on_submit, on_change;

    TextInput() { sinks = false; }

    static TextInput* Focused();
    static void DropFocus();
    void Insert(std::string_view text);
    void SetComposition(std::string text) { composition_ = std::move(text); }
    void Erase();

protected:
    void Clicked() override;
    void OnHide() override;
    void OnAnimate() override;

private:
    std::string composition_;
    bool selected_ = false;
};
