/*
 * Turns drawing statements into pixels and defines the colours, keys and glyphs they need. A
 * drawing command builds a layer of its own, settles a style from the statement and the inherited
 * style_, and passes both to Commit, which colours, lights, outlines, patterns and clips the layer
 * before blending it into the canvas. Colours travel as ink numbers through ordinary variables, so
 * ramps and keys must be defined before a statement that uses them.
 */
#include <fmt/format.h>

#include <sstream>

#include "bake/pictures/Painter.h"

namespace bake {
namespace {

// Styled tests these in order, so the later entry wins when a statement carries two: 'lit gloss'
// comes out as gloss.
constexpr std::pair<std::string_view, Lighting> kLightings[] = {
    {"flat", Lighting::kFlat},   {"soft", Lighting::kSoft},   {"lit", Lighting::kLit},
    {"gloss", Lighting::kGloss}, {"bevel", Lighting::kBevel}, {"cyl", Lighting::kCylinder}};
constexpr std::pair<std::string_view, Blend> kBlends[] = {
    {"on", Blend::kOn}, {"under", Blend::kUnder}, {"paint", Blend::kPaint}};
constexpr int kSpaceWidth = 3;

// Keys live among the variables, under names that no expression can spell.
std::string KeyName(char letter) { return {'\'', letter}; }

// Blank letters leave their pixel alone but still count towards the layer's extent. DrawText
// relies on this for the width of a glyph that ends in blank columns.
template <class PixelOf>
void DrawRows(Layer& layer, const std::vector<std::string>& rows, int left, PixelOf pixel_of) {
    for (int y = 0; y < std::ssize(rows); ++y) {
        const int width = static_cast<int>(rows[y].size());
        layer.Extend({left, y, left + width, y + 1});
        for (int x = 0; x < width; ++x) {
            if (rows[y][x] != '.' && rows[y][x] != ' ') layer.At(left + x, y) = pixel_of(rows[y][x]);
        }
    }
}

}  // namespace

// Words come in pairs of name and hex value; a name without a value makes At throw.
void Painter::DefineColor(const Statement& statement) {
    for (size_t i = 0; i < statement.words.size(); i += 2) {
        palette_.AddColor(statement.At(i).Source(), statement.At(i + 1).Source());
    }
}

// The ramp's name becomes a variable holding its base ink: 1300 for the first ramp, 1400 for the
// second. Expressions can then write the name plus 1 for the next tone.
void Painter::DefineRamp(const Statement& statement) {
    std::vector<std::string> colors;
    for (size_t i = 1; i < statement.words.size(); ++i) colors.push_back(statement.words[i].Source());
    variables_[statement.At(0).Source()] = {1.0 * palette_.AddRamp(colors)};
}

// The colour is worked out here, once, so changing a variable afterwards does not change a key
// that was computed from it.
void Painter::DefineKeys(const Statement& statement) {
    for (const Word& word : statement.words) {
        const std::string& entry = word.Source();
        if (entry.size() < 3 || entry[1] != '=') throw Mistake("write 'key LETTER=COLOUR ...'");
        Bind(KeyName(entry[0]), {1.0 * InkOf(Word(entry.substr(2)))});
    }
}

// A row holds one column per letter and adds one line to each glyph: with the letters AB, the row
// '.x. xx.' appends '.x.' to A and 'xx.' to B. If a row has too few columns, the remaining letters
// get an empty line.
void Painter::DefineGlyphs(const Statement& statement) {
    const std::string letters = statement.At(0).Text({});
    for (const std::string& row : statement.rows) {
        std::istringstream columns(row);
        for (const char letter : letters) columns >> glyphs_[{statement.Has("big"), letter}].emplace_back();
    }
}

Ink Painter::InkOf(const Word& word) const { return palette_.FromNumber(word.Number(variables_)); }

Painter::Style Painter::Styled(const Statement& statement, Style style) const {
    for (const auto& [flag, lighting] : kLightings) {
        if (statement.Has(flag)) style.lighting = lighting;
    }
    for (const auto& [flag, blend] : kBlends) {
        if (statement.Has(flag)) style.blend = blend;
    }
    // 'edge' is tested last, so it wins over 'bare' and 'rim' in the same statement.
    if (statement.Has("bare")) style.outline = Outline::kNone;
    if (statement.Has("rim")) style.outline = Outline::kRim;
    if (statement.Has("edge")) {
        style.outline = Outline::kEdge;
        style.edge = palette_.FromNumber(Option(statement, "edge", Palette::kOutline));
    }
    // These two can be switched on but not off, so whatever is inherited stays in force.
    style.inside_last |= statement.Has("in");
    style.casts |= statement.Has("cast");
    return style;
}

// Lines, grids and markings on another shape stay plain unless they ask for more themselves.
Painter::Style Painter::Inherited(const Statement& statement, bool solid) const {
    // The first pass only finds out whether the result is a marking. If so, the statement is
    // applied again to a style that keeps just the inherited blend and clipping: inside a 'lit
    // edge' style, a shape with 'on' comes out flat and without an outline.
    const Style style = Styled(statement, style_);
    if (solid && !style.IsMarking()) return style;
    return Styled(statement, {.blend = style_.blend, .inside_last = style_.inside_last});
}

void Painter::DrawShape(const Statement& statement) {
    const Shape& shape = *FindShape(statement.command);
    // The test for no words must come first, because the size minus one would wrap around to a
    // huge number.
    if (statement.words.empty() || !shape.Accepts(statement.words.size() - 1)) {
        throw Mistake(fmt::format("wrong number of arguments for '{}' (the colour comes last)", shape.name));
    }
    std::vector<double> numbers;
    for (size_t i = 0; i + 1 < statement.words.size(); ++i) numbers.push_back(Number(statement, i));
    const Ink ink = InkOf(statement.words.back());
    // Read ahead of the shape's other options because 'taper' falls back to it, which keeps both
    // ends equally wide.
    const double width = Option(statement, "width", 1);
    // Inks whose base lies below kOutline belong to no ramp. A fill with one of them does not
    // inherit lighting or an outline, and does not become the shape that later markings are cut
    // to.
    Style style = Inherited(statement, shape.solid && Palette::Base(ink) >= Palette::kOutline);
    style.holds_markings = shape.solid && Palette::Base(ink) >= Palette::kOutline;
    // The frame of a trimmed picture is vast, and a fill that only marks what is there need not cover it.
    const bool only_marks = canvas_ && style.IsMarking() && !statement.Has("to");
    const Area filled = only_marks ? canvas_->pixels.Extent() : frame_;
    // A shape without numbers takes its size from the limit, so it gets the picture's own frame
    // here instead of the wider area other shapes may reach into.
    Layer layer = shape.draw({.numbers = numbers,
                              .pixel = Pixel::Of(ink, palette_),
                              .placement = {placement_.transform, numbers.empty() ? filled : placement_.limit},
                              .round = Option(statement, "round", 0),
                              .width = width,
                              .end_width = Option(statement, "taper", width),
                              .turn = Option(statement, "turn", 0),
                              .arc_from = Option(statement, "arc", 0),
                              .arc_to = Option(statement, "arc", 360, 1)});
    Commit(statement, std::move(layer), style);
}

void Painter::DrawGrid(const Statement& statement) {
    Layer grid;
    DrawRows(grid, statement.rows, 0, [&](char letter) {
        const auto key = variables_.find(KeyName(letter));
        if (key == variables_.end()) throw Mistake(fmt::format("the grid's letter '{}' has no key", letter));
        // DefineKeys has already rounded and checked this number as an ink, so the cast loses
        // nothing.
        return Pixel::Of(static_cast<Ink>(key->second.number), palette_);
    });
    Commit(statement, placement_.Place(grid, {Number(statement, 0), Number(statement, 1)}),
           Inherited(statement, false));
}

void Painter::DrawText(const Statement& statement) {
    const Pixel pixel = Pixel::Of(InkOf(statement.At(3)), palette_);
    Layer text;
    int pen = 0;
    for (const char letter : statement.At(2).Text(variables_)) {
        if (letter == ' ') {
            pen += kSpaceWidth;
            continue;
        }
        // Lower-case text is drawn with upper-case glyphs, so the font needs only the latter.
        const auto glyph = glyphs_.find({statement.Has("big"), static_cast<char>(std::toupper(letter))});
        if (glyph == glyphs_.end()) throw Mistake(fmt::format("the font has no '{}'", letter));
        DrawRows(text, glyph->second, pen, [&](char) { return pixel; });
        // Leaves one empty column after the glyph, counted from its full width including blank
        // columns.
        pen = text.Extent().right + 1;
    }
    // The trailing empty column is left out of the centring: a text 11 wide leaves the pen at 12
    // and starts 5 to the left. An empty text is not moved.
    const Point at{Number(statement, 0) - (statement.Has("center") ? (pen - 1) / 2 : 0), Number(statement, 1)};
    Commit(statement, placement_.Place(text, at), Inherited(statement, false));
}

void Painter::DrawStamp(const Statement& statement) {
    // A negative frame becomes 0 before the cast, since converting a negative double to an
    // unsigned type is undefined. A frame past the end wraps around in FindPicture.
    const auto frame = static_cast<size_t>(std::max(Option(statement, "frame", 0), 0.0));
    for (const Layer* picture : FindPictures(statement.At(0).Text(variables_), frame)) {
        Commit(statement, placement_.Place(*picture, {Number(statement, 1), Number(statement, 2)}),
               Inherited(statement, false));
    }
}

// The body is drawn on an empty canvas in a default style, then committed as a single layer.
// Lighting, outline and patterns given on the group therefore treat its contents as one shape.
void Painter::DrawGroup(const Statement& statement) {
    if (!canvas_) throw Mistake("drawing belongs inside a sprite, clip or preview");
    Canvas group;
    Canvas* const outer_canvas = std::exchange(canvas_, &group);
    const Style outer_style = std::exchange(style_, {});
    Run(statement.body);
    // Both must be restored before Commit: it blends into canvas_, and Inherited reads style_.
    canvas_ = outer_canvas;
    style_ = outer_style;
    Commit(statement, std::move(group.pixels), Inherited(statement, true));
}

void Painter::Colorize(const Statement& statement, Layer& layer) {
    if (statement.Has("tint")) {
        const Ink tint = palette_.FromNumber(Option(statement, "tint", 0));
        layer.EachDrawn([&](int, int, Pixel& pixel) { pixel = Pixel::Of(tint, palette_); });
    }
    if (!statement.Has("to")) return;
    Gradient gradient{.direction = Option(statement, "dir", 90),
                      .softness = Option(statement, "blend", 0.5),
                      .radial = statement.Has("radial")};
    for (const Word& stop : statement.options.at("to")) gradient.stops.push_back(InkOf(stop));
    ApplyGradient(layer, gradient, palette_);
}

// Sets px and py to the pixel's position in the shape's own coordinates, so a pattern moves and
// turns with the shape. For a shape moved 10 to the right, canvas column 12 has px 2.
void Painter::LookAtPixel(const Transform& inverse, int x, int y) {
    const Point local = inverse(Point::Centre(x, y));
    variables_["px"].number = std::floor(local.x);
    variables_["py"].number = std::floor(local.y);
}

void Painter::ApplyHaze(const Statement& statement, Layer& layer) {
    if (!statement.Has("haze")) return;
    const Transform inverse = placement_.transform.Inverse();
    Rgba air = palette_.Color(palette_.FromNumber(Option(statement, "haze", 0)));
    layer.EachDrawn([&](int x, int y, Pixel& pixel) {
        LookAtPixel(inverse, x, y);
        // The strength is evaluated again for each pixel and may depend on px and py; the air
        // colour is fixed before the loop. A strength of 0.5 gives an alpha of 127.
        air.a = static_cast<uint8_t>(255 * std::clamp(Option(statement, "haze", 0.5, 1), 0.0, 1.0));
        // Mixing against an opaque copy changes the colour alone; the pixel's own alpha is put
        // back afterwards.
        const Rgba mixed = air.Over({pixel.color.r, pixel.color.g, pixel.color.b, 255});
        pixel.color = {mixed.r, mixed.g, mixed.b, pixel.color.a};
    });
}

void Painter::ApplyPatterns(const Statement& statement, Layer& layer) {
    if (std::ranges::none_of(std::array{"where", "dither", "tone", "alpha"},
                             [&](auto o) { return statement.Has(o); })) {
        return;
    }
    const Transform inverse = placement_.transform.Inverse();
    layer.EachDrawn([&](int x, int y, Pixel& pixel) {
        LookAtPixel(inverse, x, y);
        const double tone = std::clamp(Option(statement, "tone", 0), -9.0, 9.0);
        // The fraction of a tone is spread by dithering: 1.25 shades by 1, and by 2 on the pixels
        // Dither picks for 0.25. Rounding down makes this work below zero too, as -0.5 mixes -1
        // and 0.
        pixel.Shade(static_cast<int>(std::floor(tone)) + Dither(x, y, tone - std::floor(tone)), palette_);
        pixel.color.a = static_cast<uint8_t>(pixel.color.a * std::clamp(Option(statement, "alpha", 1), 0.0, 1.0));
        if (!pixel || Option(statement, "where", 1) == 0 || !Dither(x, y, Option(statement, "dither", 1))) pixel = {};
    });
}

// The order of steps matters: lighting needs the final colours, and the outline is added
// afterwards so that it is not lit. Patterns and haze come later still and affect the outline too.
void Painter::Commit(const Statement& statement, Layer layer, const Style& style) {
    if (!canvas_) throw Mistake("drawing belongs inside a sprite, clip or preview");
    Colorize(statement, layer);
    ApplyLighting(layer, style.lighting, palette_);
    // Copied before the outline and patterns, so markings stay inside the outline and are not cut
    // by holes from 'where' or 'dither'.
    if (style.holds_markings && !style.IsMarking()) canvas_->last_shape = layer;
    if (style.outline != Outline::kNone) {
        AddOutline(layer, style.outline == Outline::kEdge ? std::optional(style.edge) : std::nullopt, palette_);
    }
    ApplyPatterns(statement, layer);
    ApplyHaze(statement, layer);
    if (style.inside_last) {
        layer.EachDrawn([&](int x, int y, Pixel& pixel) {
            if (!canvas_->last_shape.Get(x, y)) pixel = {};
        });
    }
    // The shadow falls on what is already there, so it has to come before the layer itself is
    // blended in.
    if (style.casts) CastShadow(canvas_->pixels, layer, palette_);
    Composite(canvas_->pixels, layer, style.blend, palette_);
}

}  // namespace bake
