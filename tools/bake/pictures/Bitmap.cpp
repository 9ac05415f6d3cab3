/*
 * Draws pixel art with cairo and encodes it as PNG, and finds room for rectangles on a page. Draw
 * turns a layer into plain rectangles and leaves the painting to Fill, while Png collects the
 * encoded bytes in memory. Shelves draws nothing; it only tracks the current row and where the
 * next may begin.
 */
#include "bake/pictures/Bitmap.h"

#include <stdexcept>

namespace bake {

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {}

void Bitmap::Fill(const Area& area, Rgba color) {
    // Cairo takes channels from 0 to 1. Its default operator blends, so a translucent color lets
    // what lies beneath show through.
    cairo_set_source_rgba(context_.get(), color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_rectangle(context_.get(), area.left, area.top, area.Width(), area.Height());
    cairo_fill(context_.get());
}

// Places the top left corner of the layer's extent at left and top, wherever the extent itself
// begins. Each run of one color in a row becomes a single rectangle: with an extent from 5, a run
// from 7 to 10 at zoom 2 covers 4 to 10.
void Bitmap::Draw(const Layer& layer, int left, int top, int zoom) {
    const Area& extent = layer.Extent();
    for (int y = extent.top; y < extent.bottom; ++y) {
        const int row = top + (y - extent.top) * zoom;
        for (int from = extent.left, to = from; from < extent.right; from = to) {
            const Rgba color = layer.Get(from, y).color;
            while (to < extent.right && layer.Get(to, y).color == color) ++to;
            if (color.a == 0) continue;
            Fill({left + (from - extent.left) * zoom, row, left + (to - extent.left) * zoom, row + zoom}, color);
        }
    }
}

void Bitmap::Label(const std::string& text, int left, int baseline) {
    cairo_set_source_rgb(context_.get(), 1, 1, 1);
    cairo_move_to(context_.get(), left, baseline);
    cairo_show_text(context_.get(), text.c_str());
}

std::string Bitmap::Png() const {
    std::string bytes;
    // Cairo calls this once per chunk, with the address of bytes as its first argument.
    const auto append = [](void* into, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(into)->append(data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface_.get(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

Area Shelves::Add(int width, int height) {
    // The first place in a row is accepted even if it is too wide, since a new row would not help.
    // With a width of 100 and a gap of 4, a second place of 60 would end at 124 and so wraps.
    if (x_ > 0 && x_ + width > width_) NewRow();
    const Area place{x_, y_, x_ + width, y_ + height};
    x_ = place.right + gap_;
    // The tallest place decides where the next row begins.
    next_row_ = std::max(next_row_, place.bottom + gap_);
    return place;
}

void Shelves::NewRow() {
    x_ = 0;
    y_ = next_row_;
}

}  // namespace bake
