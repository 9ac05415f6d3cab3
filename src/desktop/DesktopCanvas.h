#pragma once

#include "desktop/FontPages.h"
#include "desktop/Letterbox.h"
#include "desktop/Painter.h"
#include "desktop/ShapedText.h"

// The game's 16:9 picture, letterboxed on a painter's output. It is Canvas::current as long as it lives.
class DesktopCanvas : public Canvas {
public:
    DesktopCanvas(Painter& painter, const Fonts& fonts);
    DesktopCanvas(const DesktopCanvas&) = delete;
    ~DesktopCanvas() override;

    Vec2 OutputSize() const { return painter_.OutputSize(); }
    // Clears the output and fits the picture to its present size.
    void BeginFrame();
    // What has been drawn since then.
    Pixels ReadFrame() { return painter_.Read(); }

    std::unique_ptr<Texture> LoadTexture(const std::filesystem::path& png, bool grey) override;
    Pixels LoadPixels(const std::filesystem::path& png) override;
    std::unique_ptr<TextLayout> LayOut(const TextRequest& request) override;
    void SetClip(Rect screen) override;
    void Draw(const Texture* texture, const Quad& quad) override;
    void Draw(TextLayout& text, const Affine& to_screen, Color tint) override;

private:
    bool IsVisible(Rect bounds, Color color) const { return color.a > 0 && bounds.Overlaps(clip_); }

    Painter& painter_;
    const Fonts& fonts_;
    FontPages font_pages_;
    Letterbox letterbox_;
    Rect clip_;  // in the output's pixels
};
