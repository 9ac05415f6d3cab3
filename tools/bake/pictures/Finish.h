#pragma once

#include <optional>
#include <span>

#include "bake/pictures/Layer.h"

// What turns a flat silhouette into pixel art: light, gradients, outlines, and laying it on the picture.

namespace bake {

enum class Lighting { kFlat, kSoft, kLit, kGloss, kBevel, kCylinder };
enum class Blend { kOver, kOn, kUnder, kPaint };

struct Gradient {
    std::vector<Ink> stops;  // after the pixel's own colour
    double direction = 90;
    double softness = 0.5;
    bool radial = false;
};

// Whether an ordered dither of the given density covers the pixel.
bool Dither(int x, int y, double density);

void ApplyGradient(Layer& layer, const Gradient& gradient, const Palette& palette);
void ApplyLighting(Layer& layer, Lighting lighting, const Palette& palette);

// Without an ink, each outline pixel is a dark tone of what it borders.
void AddOutline(Layer& layer, std::optional<Ink> ink, const Palette& palette);

void CastShadow(Layer& target, const Layer& caster, const Palette& palette);
void Composite(Layer& target, Layer& source, Blend blend, const Palette& palette);

}  // namespace bake
