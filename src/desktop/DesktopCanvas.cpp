/*
 * Places drawing given in the game's fixed screen coordinates on an output of any size. BeginFrame
 * fits the letterbox, which SetClip and both Draw methods use, so it must come first in a frame.
 * LayOut hands out texts that carry their own texture and decide at each drawing whether to
 * stretch or repaint it. What misses the clip is dropped before it reaches the painter.
 */
#include "desktop/DesktopCanvas.h"

#include <utility>

#include "desktop/Png.h"

namespace {

constexpr Rect kWholeScreen{0, 0, kScreenSize.x, kScreenSize.y};
constexpr float kNearlyEqual = 0.01f;

// A text with its picture. While a label grows or shrinks the picture is stretched; at rest it is painted anew.
struct PaintedText final : ShapedText {
    using ShapedText::ShapedText;

    bool IsSharpAt(float scale) const { return std::abs(scale - painted_scale) < kNearlyEqual; }

    // The last scale is noted on every call, even when the old picture will do. A text painted at
    // 1 is stretched while it grows to 1.2, painted anew on passing 1.5, and painted at 1.2 if it
    // is drawn there twice running. A shrinking one waits until it rests.
    void PaintFor(Painter& painter, float scale) {
        constexpr float kMostStretch = 1.5f;
        const bool at_rest = std::abs(scale - std::exchange(last_scale, scale)) < kNearlyEqual;
        if (texture && (IsSharpAt(scale) || (!at_rest && scale < painted_scale * kMostStretch))) return;
        const Picture picture = Paint(scale);
        texture = painter.MakeTexture(picture.pixels, Painter::Filter::kLinear);
        source = {0, 0, static_cast<float>(picture.pixels.width), static_cast<float>(picture.pixels.height)};
        origin = picture.origin;
        painted_scale = scale;
    }

    std::unique_ptr<Texture> texture;
    Rect source;
    Vec2 origin;
    float painted_scale = 0, last_scale = 0;
};

// Rounds the edges and not the size, so that neighbours still meet: from 0.4 to 1.6 becomes 0 to
// 2, and a rectangle that starts at 1.6 starts at 2.
Rect ToWholePixels(Rect rect) {
    const float left = std::round(rect.x), top = std::round(rect.y);
    return {left, top, std::round(rect.Right()) - left, std::round(rect.Far()) - top};
}

}  // namespace

DesktopCanvas::DesktopCanvas(Painter& painter, const Fonts& fonts) : painter_(painter), fonts_(fonts) {
    current = this;
}

DesktopCanvas::~DesktopCanvas() { current = nullptr; }

void DesktopCanvas::BeginFrame() {
    font_pages_.HandBackIfDue(fonts_.GlyphsPainted());
    painter_.Clear();
    letterbox_ = Letterbox(OutputSize());
    // Forgets the last frame's clip. Otherwise SetClip would find the same one again and not pass
    // it to the painter.
    clip_ = {};
    SetClip(kWholeScreen);
}

std::unique_ptr<Texture> DesktopCanvas::LoadTexture(const std::filesystem::path& png, bool grey) {
    return painter_.LoadTexture(png, grey);
}

Pixels DesktopCanvas::LoadPixels(const std::filesystem::path& png) { return ReadPng(png); }

std::unique_ptr<TextLayout> DesktopCanvas::LayOut(const TextRequest& request) {
    auto text = std::make_unique<PaintedText>(fonts_, request);
    font_pages_.Note(*text);
    return text;
}

void DesktopCanvas::SetClip(Rect screen) {
    const Vec2 output = OutputSize();
    const Rect placed = letterbox_.ToWindow(screen.Intersection(kWholeScreen));
    const Rect clip = ToWholePixels(placed).Intersection({0, 0, output.x, output.y});
    // An empty clip is kept in clip_ for IsVisible but not sent to the painter.
    if (std::exchange(clip_, clip) != clip && !clip.Empty()) painter_.SetClip(clip);
}

void DesktopCanvas::Draw(const Texture* texture, const Quad& quad) {
    Quad placed = quad;
    for (Vec2& corner : placed.corners) corner = letterbox_.ToWindow(corner);
    if (IsVisible(BoundsOf(placed.corners), quad.color)) painter_.Put(texture, placed);
}

void DesktopCanvas::Draw(TextLayout& text, const Affine& to_screen, Color tint) {
    const float scale = std::max(to_screen.x_axis.Length(), to_screen.y_axis.Length()) * letterbox_.scale;
    const Rect bounds = letterbox_.ToWindow(to_screen.BoundsOf({0, 0, text.Size().x, text.Size().y}));
    // Written as a negation so that a scale that is not a number is turned away too.
    if (!(scale > kNearlyEqual) || !IsVisible(bounds, tint)) return;
    // Holds only for layouts made by LayOut, which creates no other kind.
    auto& painted = static_cast<PaintedText&>(text);
    painted.PaintFor(painter_, scale);
    if (!painted.texture) return;

    // From a whole pixel, so that a picture at rest is copied one to one.
    const Vec2 start = letterbox_.ToWindow(to_screen.origin);
    const Vec2 whole{std::round(start.x), std::round(start.y)};
    // Undoes the scale that is already in the picture. With axes of length 2 and a letterbox of
    // 1.5 the scale is 3: a picture painted at 3 and 300 pixels wide is drawn at 300 * 2 * 0.5 =
    // 300. One painted at 2.5 and 250 wide gets 250 * 2 * 0.6 = 300.
    const float stretch = letterbox_.scale / (painted.IsSharpAt(scale) ? scale : painted.painted_scale);
    Quad quad{CornersOf(painted.source), painted.source, tint};
    for (Vec2& corner : quad.corners) corner = whole + to_screen.Direction(corner - painted.origin) * stretch;
    painter_.Put(painted.texture.get(), quad);
}
