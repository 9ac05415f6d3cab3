// What the desktop shows of the game, baked from the game's own content.

#include <cairo.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "bake/Bake.h"
#include "drive/TempFolder.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

struct Icon {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // row by row
};

Icon ReadIcon(const fs::path& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS) << file;
    Icon icon{cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())};
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < icon.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        icon.pixels.insert(icon.pixels.end(), row, row + icon.width);
    }
    return icon;
}

// Every size is one of the drawn squares with each of its pixels grown into a block of one colour, never smoothed.
TEST(Desktop, IconsEnlargeTheirSpritesByWholePixels) {
    const TempFolder out;
    BakeDesktop({.content = BRAKKO_CONTENT_DIR, .out = out.Path(), .release = {"1.2.3", "2030-01-02"}});
    // 48 from the square of 24 pixels, the others from the one of 32.
    const std::pair<int, int> kZooms[] = {{48, 2}, {64, 2}, {128, 4}, {256, 8}};
    for (const auto& [size, zoom] : kZooms) {
        const Icon icon = ReadIcon(out.Path() / fmt::format("icons/hicolor/{0}x{0}/apps/game.brakko.brakko.png", size));
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        int off_block = 0;
        std::set<uint32_t> colors;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint32_t pixel = icon.pixels[y * size + x];
                colors.insert(pixel);
                off_block += pixel != icon.pixels[(y - y % zoom) * size + x - x % zoom];
            }
        }
        EXPECT_EQ(off_block, 0) << size;
        EXPECT_GT(colors.size(), 8u) << size << ": a drawing, not a blank";
    }
    EXPECT_NE(ReadFile(out.Path() / "metainfo/game.brakko.brakko.metainfo.xml")
                  .find(R"(<release version="1.2.3" date="2030-01-02"/>)"),
              std::string::npos);
}

// What a removed source left in the stage's folders goes, and nothing else of the folder that it was given.
TEST(Desktop, RemovesOnlyItsOwnLeftovers) {
    const TempFolder out;
    for (const char* file : {"applications/removed.desktop", "default.toml", "pictures/ui/title.png"}) {
        WriteIfChanged(out.Path() / file, "old");
    }
    BakeDesktop({.content = BRAKKO_CONTENT_DIR, .out = out.Path(), .release = {"1.2.3", "2030-01-02"}});
    EXPECT_FALSE(fs::exists(out.Path() / "applications/removed.desktop"));
    EXPECT_TRUE(fs::exists(out.Path() / "applications/game.brakko.brakko.desktop"));
    EXPECT_TRUE(fs::exists(out.Path() / "default.toml"));
    EXPECT_TRUE(fs::exists(out.Path() / "pictures/ui/title.png"));
}

}  // namespace
}  // namespace bake
