/*
 * Adds light, gradients, outlines and shadows to drawn layers and lays one layer on another.
 * Gradients and lighting change the ink of drawn pixels but not their alpha, so the silhouette
 * stays readable while they work. Pixel::shade links the steps: lighting records its tones there,
 * AddOutline takes them off again, and Lay and CastShadow read them, so a layer has to be lit
 * before these.
 */
#include "bake/pictures/Finish.h"

namespace bake {
namespace {

constexpr std::pair<int, int> kNeighbours[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
// With kLightFacing this forms a vector about 1 long that points left, up and towards the viewer,
// so Brightness is close to a cosine.
constexpr Point kLightAcross{-0.48, -0.62};
constexpr double kLightFacing = 0.62;
constexpr int kRimTones = -2;

// The silhouette blown up like a cushion (Poisson's equation), which makes a disc a ball and a stripe a tube.
class Cushion {
public:
    // The extra pixel on each side stays at 0, so all four neighbours of a drawn pixel can be read
    // without leaving the array.
    explicit Cushion(const Layer& layer) : area_(layer.Extent().Grown(1)), swell_(area_.Size()) {
        std::vector<size_t> inside;
        layer.Extent().Each([&](int x, int y) {
            if (layer.Get(x, y)) inside.push_back(area_.Index(x, y));
        });
        const int across = std::min(area_.Width(), area_.Height());
        const size_t row = area_.Width();
        // Over-relaxation steps past each local solution to settle sooner. The factor must stay
        // below 2 to converge: 12 pixels across give 1.5, and larger areas come closer to 2.
        const double overshoot = 2 / (1 + 4.0 / across);
        for (int pass = 0; pass < 2 * across; ++pass) {
            for (const size_t i : inside) {
                const double rest = (swell_[i - 1] + swell_[i + 1] + swell_[i - row] + swell_[i + row] + 1) / 4;
                swell_[i] += overshoot * (rest - swell_[i]);
            }
        }
    }

    double Brightness(int x, int y) const {
        // On a disc of radius R the swell nears (R*R - r*r) / 4, so the downhill slope r / 2 and
        // the root of the swell form a ball's normal.
        const Point slope{(At(x - 1, y) - At(x + 1, y)) / 2, (At(x, y - 1) - At(x, y + 1)) / 2};
        const double height = std::sqrt(std::max(At(x, y), 1e-6));
        return (slope.Dot(kLightAcross) + height * kLightFacing) / std::hypot(slope.Length(), height);
    }

private:
    double At(int x, int y) const { return swell_[area_.Index(x, y)]; }

    Area area_;
    std::vector<double> swell_;
};

int VolumeTone(double brightness, Lighting lighting) {
    // Stronger tones are tested first because the weaker limits hold there too: at 0.98 kGloss
    // gives 2, kLit 1 and kSoft 0.
    if (lighting == Lighting::kGloss && brightness > 0.975) return 2;
    if (lighting == Lighting::kGloss && brightness < -0.08) return -2;
    if (lighting != Lighting::kSoft && brightness > 0.9) return 1;
    return brightness < (lighting == Lighting::kSoft ? 0.2 : 0.34) ? -1 : 0;
}

int BevelTone(const Layer& layer, int x, int y) {
    // The lower edge is tested first, so a lower left corner is dark, while an upper right corner
    // is light.
    if (!layer.Get(x, y + 1)) return -1;
    if (!layer.Get(x, y - 1) || !layer.Get(x - 1, y)) return 1;
    return layer.Get(x + 1, y) ? 0 : -1;
}

int CylinderTone(const Layer& layer, int x, int y) {
    int left = x, right = x;
    while (layer.Get(left - 1, y)) --left;
    while (layer.Get(right + 1, y)) ++right;
    // In a run of ten pixels the second and third are light and the last three dark.
    const double across = (x - left + 0.5) / (right - left + 1);
    if (across > 0.7) return -1;
    return across > 0.12 && across < 0.34 ? 1 : 0;
}

double GradientPosition(const Gradient& gradient, const Area& area, int x, int y) {
    const Point off{(x + 0.5 - area.left) / area.Width() - 0.5, (y + 0.5 - area.top) / area.Height() - 0.5};
    if (gradient.radial) return off.Length() * 2;
    const Point heading = Point::Heading(gradient.direction);
    // The divisor makes the box's corners reach 0 and 1 at a slant: at 45 degrees a corner gives
    // 0.5 + 0.707 / 1.414 = 1.
    return 0.5 + off.Dot(heading) / (std::abs(heading.x) + std::abs(heading.y));
}

bool IsOutline(const Pixel& pixel) { return pixel.outline || pixel.ink == Palette::kOutline; }

// Clear, darken and lighten inks act the same in every blend mode. Otherwise kUnder fills only
// empty pixels, while kOn and kPaint need a drawn pixel that is no outline.
void Lay(Pixel& below, Pixel above, Blend blend, const Palette& palette) {
    const Ink base = Palette::Base(above.ink);
    if (base == Palette::kClear) {
        below = {};
    } else if (base == Palette::kDarken || base == Palette::kLighten) {
        if (below) below.Shade(above.ink - base + (base == Palette::kDarken ? -1 : 1), palette);
    } else if (blend == Blend::kUnder) {
        if (!below) below = above;
    } else if (blend == Blend::kOver || (below && !below.outline)) {
        if (blend == Blend::kPaint) above.Shade(below.shade, palette);
        const Rgba color = above.color.Over(below.color);
        // A translucent pixel changes only the colour; ink, shade and outline stay those of the
        // pixel below.
        if (above.color.a == 255 || !below) below = above;
        below.color = color;
    }
}

}  // namespace

bool Dither(int x, int y, double density) {
    constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Density 0 covers nothing, 0.5 covers 8 of 16 cells and 1 covers all.
    return density * 16 > kBayer[y & 3][x & 3] + 0.5;
}

void ApplyGradient(Layer& layer, const Gradient& gradient, const Palette& palette) {
    const Area area = layer.Covered();
    const int last = static_cast<int>(gradient.stops.size());
    layer.EachDrawn([&](int x, int y, Pixel& pixel) {
        const double position = GradientPosition(gradient, area, x, y) * (last + 1) - 0.5;
        // Dithering is centred on the border between two bands. Softness 0.5 mixes them over half
        // a band; near 0 the border is hard.
        const double within = (position - std::floor(position) - 0.5) / std::max(gradient.softness, 1e-3) + 0.5;
        const int band = std::min(static_cast<int>(std::floor(position)) + Dither(x, y, within), last);
        if (band > 0) pixel.Recolor(gradient.stops[band - 1], palette);
    });
}

void ApplyLighting(Layer& layer, Lighting lighting, const Palette& palette) {
    const auto light = [&](auto tone_at) {
        layer.EachDrawn([&](int x, int y, Pixel& pixel) { pixel.Shade(tone_at(x, y), palette); });
    };
    if (lighting == Lighting::kFlat || layer.Extent().Empty()) return;
    if (lighting == Lighting::kBevel) return light([&](int x, int y) { return BevelTone(layer, x, y); });
    if (lighting == Lighting::kCylinder) return light([&](int x, int y) { return CylinderTone(layer, x, y); });
    const Cushion cushion(layer);
    light([&](int x, int y) { return VolumeTone(cushion.Brightness(x, y), lighting); });
}

void AddOutline(Layer& layer, std::optional<Ink> ink, const Palette& palette) {
    if (layer.Extent().Empty()) return;
    Layer outlined = layer.Cropped(layer.Extent().Grown(1));
    outlined.Extent().Each([&](int x, int y) {
        const Pixel own = layer.Get(x, y);
        // Drawn pixels stay as they are, except outline pixels when an ink is given. Reading
        // `layer` and writing `outlined` keeps the new rim from growing a rim of its own.
        if (own && !(own.outline && ink)) return;
        for (const auto& [dx, dy] : kNeighbours) {
            // An outline that already lies on the silhouette is recoloured, never doubled.
            const Pixel beside = layer.Get(x + dx, y + dy);
            if (own ? !beside : beside && !IsOutline(beside)) {
                outlined.At(x, y) =
                    Pixel::Of(ink ? *ink : Palette::Shifted(beside.ink - beside.shade, kRimTones), palette);
                outlined.At(x, y).outline = true;
                return;
            }
        }
    });
    layer = std::move(outlined);
}

void CastShadow(Layer& target, const Layer& caster, const Palette& palette) {
    caster.Extent().Grown(2).Within(target.Extent()).Each([&](int x, int y) {
        Pixel& pixel = target.At(x, y);
        // The shadow falls one pixel right and two down. It brings the shade to exactly -1, so 2
        // drops by 3, and pixels already darkened are skipped.
        if (pixel && pixel.shade >= 0 && caster.Get(x - 1, y - 2)) pixel.Shade(-1 - pixel.shade, palette);
    });
}

void Composite(Layer& target, Layer& source, Blend blend, const Palette& palette) {
    // At does not check bounds, so the target has to cover the source first.
    target.Extend(source.Extent());
    source.EachDrawn([&](int x, int y, Pixel& pixel) { Lay(target.At(x, y), pixel, blend, palette); });
}

}  // namespace bake
