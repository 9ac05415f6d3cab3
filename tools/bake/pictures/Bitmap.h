#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "bake/pictures/Layer.h"

namespace bake {

// An image on its way into a PNG file.
class Bitmap {
public:
    Bitmap(int width, int height);

    void Fill(const Area& area, Rgba color);
    void Draw(const Layer& layer, int left, int top, int zoom);
    void Label(const std::string& text, int left, int baseline);
    std::string Png() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

// Hands out places from left to right, row under row.
class Shelves {
public:
    Shelves(int width, int gap) : width_(width), gap_(gap) {}

    Area Add(int width, int height);
    void NewRow();

private:
    int width_, gap_;
    int x_ = 0, y_ = 0, next_row_ = 0;
};

}  // namespace bake
