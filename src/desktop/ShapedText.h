#pragma once

#include <memory>
#include <vector>

#include "platform/Canvas.h"

using PangoContext = struct _PangoContext;
using PangoLayout = struct _PangoLayout;
using PangoLayoutLine = struct _PangoLayoutLine;
class GlyphCache;

struct ReleaseGObject {
    void operator()(void* object) const;
};

// The fonts, and the glyphs painted with them. Making this starts reading the system's font list in the background.
class Fonts {
public:
    Fonts();
    ~Fonts();
    PangoContext* Context() const { return context_.get(); }
    GlyphCache& Glyphs() const { return *glyphs_; }
    size_t GlyphsPainted() const;  // by the cache, ever: each reads the glyph's outline from its font file

private:
    std::unique_ptr<PangoContext, ReleaseGObject> context_;
    std::unique_ptr<GlyphCache> glyphs_;
};

// Text broken into lines. It measures the same at every resolution.
class ShapedText : public TextLayout {
public:
    struct Picture {
        Pixels pixels;
        Vec2 origin;  // where the text's top left lies in them
    };

    // Cairo strokes and fills the whole text; the glyphs way lays the cached pictures of its glyphs side by side.
    enum class Pen { kGlyphs, kCairo };

    ShapedText(const Fonts& fonts, const TextRequest& request);

    Vec2 Size() const override;
    bool LacksGlyph() const override;
    // With the glyphs where the text allows it, else with cairo.
    Picture Paint(float pixels_per_unit, Pen pen = Pen::kGlyphs) const;
    // False where cairo has to draw more than plain glyphs: a struck span, a colour font or a missing glyph.
    bool HasPlainGlyphs() const { return plain_; }
    PangoLayout* Layout() const { return layout_.get(); }

private:
    struct Line {
        PangoLayoutLine* glyphs;
        Vec2 baseline_start;
        float width;
    };

    void PlaceLines(Align align);
    void PaintWithCairo(Picture& picture, float pixels_per_unit) const;
    void PaintGlyphs(Picture& picture, float pixels_per_unit) const;

    GlyphCache& glyphs_;
    std::unique_ptr<PangoLayout, ReleaseGObject> layout_;
    float size_, outline_;
    // In ems.
    std::vector<Line> lines_;
    float width_ = 0;
    bool plain_ = true;
};
