#pragma once

#include <vector>

#include "bake/pictures/Geometry.h"
#include "bake/pictures/Palette.h"

namespace bake {

struct Pixel {
    Ink ink = 0;
    Rgba color;        // the ink's own, unless something translucent was laid over it
    int8_t shade = 0;  // tones added by lighting, which paint laid on later takes over
    bool outline = false;

    explicit operator bool() const { return color.a != 0; }
    static Pixel Of(Ink ink, const Palette& palette) { return {ink, palette.Color(ink)}; }
    void Recolor(Ink to, const Palette& palette);
    void Shade(int tones, const Palette& palette);
};

// Pixels on an endless plane, which is empty outside the area drawn so far.
class Layer {
public:
    Layer() = default;
    explicit Layer(const Area& area) : area_(area), pixels_(area.Size()) {}

    const Area& Extent() const { return area_; }
    Area Covered() const;
    Layer Cropped(const Area& area) const;
    void Extend(const Area& area);
    void Shift(int x, int y) { area_ = {area_.left + x, area_.top + y, area_.right + x, area_.bottom + y}; }
    bool LooksLike(const Layer& other) const;

    Pixel Get(int x, int y) const { return area_.Contains(x, y) ? pixels_[area_.Index(x, y)] : Pixel{}; }
    Pixel& At(int x, int y) { return pixels_[area_.Index(x, y)]; }

    template <class Visit>
    void EachDrawn(Visit visit) {
        area_.Each([&](int x, int y) {
            if (Pixel& pixel = At(x, y)) visit(x, y, pixel);
        });
    }

private:
    Area area_;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
