/*
 * Changes pixels by ink and tone, and measures, resizes and compares layers.
 */
#include "bake/pictures/Layer.h"

namespace bake {

void Pixel::Recolor(Ink to, const Palette& palette) {
    const uint8_t alpha = color.a;
    ink = to;
    color = palette.Color(to);
    color.a = alpha;
}

void Pixel::Shade(int tones, const Palette& palette) {
    // Outlines and the special inks up to kOutline have no lighting, so neither their colour nor
    // their shade changes.
    if (tones == 0 || outline || Palette::Base(ink) <= Palette::kOutline) return;
    Recolor(Palette::Shifted(ink, tones), palette);
    shade = static_cast<int8_t>(shade + tones);
}

Area Layer::Covered() const {
    Area covered;
    area_.Each([&](int x, int y) {
        if (Get(x, y)) covered = covered.Joined({x, y, x + 1, y + 1});
    });
    return covered;
}

Layer Layer::Cropped(const Area& area) const {
    Layer cropped(area);
    area.Within(area_).Each([&](int x, int y) { cropped.At(x, y) = Get(x, y); });
    return cropped;
}

void Layer::Extend(const Area& area) {
    // Only ever grows the layer; drawn pixels keep their coordinates.
    if (area_.Joined(area) != area_) *this = Cropped(area_.Joined(area));
}

bool Layer::LooksLike(const Layer& other) const {
    // Ink, shade and outline are ignored, so layers that differ only there count as alike.
    return area_ == other.area_ && std::ranges::equal(pixels_, other.pixels_, {}, &Pixel::color, &Pixel::color);
}

}  // namespace bake
