#pragma once

#include <memory>
#include <vector>

#include "platform/Canvas.h"

using PangoContext = struct _PangoContext;
using PangoLayout = struct _PangoLayout;
using PangoLayoutLine = struct _PangoLayoutLine;

struct ReleaseGObject {
    void operator()(void* object) const;
};

// The fonts. Making this starts reading the system's font list in the background.
class Fonts {
public:
    Fonts();
    PangoContext* Context() const { return context_.get(); }

private:
    std::unique_ptr<PangoContext, ReleaseGObject> context_;
};

// Text broken into lines. It measures the same at every resolution.
class ShapedText : public TextLayout {
public:
    struct Picture {
        Pixels pixels;
        Vec2 origin;  // where the text's top left lies in them
    };

    ShapedText(const Fonts& fonts, const TextRequest& request);

    Vec2 Size() const override;
    bool LacksGlyph() const override;
    Picture Paint(float pixels_per_unit) const;
    PangoLayout* Layout() const { return layout_.get(); }

private:
    struct Line {
        PangoLayoutLine* glyphs;
        Vec2 baseline_start;
        float width;
    };

    void PlaceLines(Align align);

    std::unique_ptr<PangoLayout, ReleaseGObject> layout_;
    float size_, outline_;
    // In ems.
    std::vector<Line> lines_;
    float width_ = 0;
};
