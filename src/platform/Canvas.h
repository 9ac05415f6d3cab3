#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

// "Screen" coordinates are design pixels from the top left of the 16:9 picture, y down.

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
};

class Texture {
public:
    virtual ~Texture() = default;
};

enum class Blend { kNormal, kAdditive };
enum class Align { kLeft, kCentre, kRight };

// A parallelogram.
struct Quad {
    std::array<Vec2, 4> corners;  // on screen, of the source's top left, top right, bottom right, bottom left
    Rect source;                  // in texture pixels
    Color color;
    Blend blend = Blend::kNormal;
};

struct TextSpan {
    std::string text;  // valid UTF-8
    Color color;
    bool bold = false, struck = false, subscript = false;

    bool operator==(const TextSpan&) const = default;
};

// Lengths are in the label's own units.
struct TextRequest {
    std::vector<TextSpan> spans;
    float size = 8;        // of the em
    float wrap_width = 0;  // 0 for no wrapping; a word that is longer sticks out rather than being split
    Align align = Align::kCentre;
    float outline = 0;     // drawn around the glyphs in kTextOutline; not part of the measured size
    std::string language;  // a BCP 47 tag, which chooses the regional glyphs
};

inline constexpr Color kTextOutline = Color::Hex(0x1a1228);
inline constexpr float kLineHeight = 1.25f;  // in ems, for every script and fallback font

// Shaped text. It keeps its picture between frames.
class TextLayout {
public:
    virtual ~TextLayout() = default;
    virtual Vec2 Size() const = 0;  // the widest line by the height of all lines
    virtual bool LacksGlyph() const = 0;
};

// The drawing device. Textures and layouts must be released before it is.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual std::unique_ptr<Texture> LoadTexture(const std::filesystem::path& png, bool grey) = 0;  // null on failure
    virtual Pixels LoadPixels(const std::filesystem::path& png) = 0;
    virtual std::unique_ptr<TextLayout> LayOut(const TextRequest& request) = 0;

    virtual void SetClip(Rect screen) = 0;
    virtual void Draw(const Texture* texture, const Quad& quad) = 0;  // no texture: a plain colour
    // `to_screen` maps the text's own space: origin at the top left of its Size(), y down.
    virtual void Draw(TextLayout& text, const Affine& to_screen, Color tint) = 0;

    static inline Canvas* current = nullptr;  // none: nothing is drawn and text has no size
};
