// The software painter leaves out what a later opaque quad hides: no pixel may differ for it.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "desktop/SoftwarePainter.h"

namespace {

// Four cells a band wide, the last of them narrower.
constexpr int kWidth = 232, kHeight = 96;
// The cell that most cases hide.
constexpr Rect kCell{64, 32, 64, 32};

// One call of Put with its clip. A null texture paints the quad in its plain colour, and no clip
// means the whole picture.
struct Layer {
    const Texture* texture = nullptr;
    Quad quad;
    std::optional<Rect> clip;
};

// Turns each corner about the rectangle's centre and keeps the order of the corners, so the
// texture turns with the quad.
std::array<Vec2, 4> Turned(Rect rect, float radians) {
    const Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    auto corners = CornersOf(rect);
    for (Vec2& corner : corners) {
        const Vec2 from = corner - centre;
        corner = centre + Vec2{from.x * std::cos(radians) - from.y * std::sin(radians),
                               from.x * std::sin(radians) + from.y * std::cos(radians)};
    }
    return corners;
}

// The same four points with each pair swapped: the quad covers the same area, but the texture runs
// across it backwards.
std::array<Vec2, 4> Mirrored(Rect rect) {
    const auto corners = CornersOf(rect);
    return {corners[1], corners[0], corners[3], corners[2]};
}

// Paints the same layers with and without culling and compares the two pictures byte for byte. The
// textures and the random layers draw from one generator with a fixed seed, so a failing frame
// comes up again on the next run, as long as the order of the draws stays the same.
class Culling : public testing::Test {
protected:
    // Some texels opaque, some clear, most in between, so that whatever is left out where it should not be shows.
    std::unique_ptr<Texture> Noise(int width, int height, Painter::Filter filter = Painter::Filter::kNearest) {
        Pixels pixels{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
        for (size_t i = 0; i < pixels.rgba.size(); i += 4) {
            for (size_t channel = 0; channel < 3; ++channel) pixels.rgba[i + channel] = Byte();
            // Clear, opaque or a random alpha, each about one time in three. Byte is drawn even
            // when its value goes unused.
            const uint8_t kinds[] = {0, 255, Byte()};
            pixels.rgba[i + 3] = kinds[random_() % 3];
        }
        return painter_.MakeTexture(pixels, filter);
    }

    // Opaque but for the texels for which `clear` holds, which get `alpha`.
    std::unique_ptr<Texture> Opaque(int width, int height, const std::function<bool(int, int)>& clear = {},
                                    uint8_t alpha = 0, Painter::Filter filter = Painter::Filter::kNearest) {
        Pixels pixels{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uint8_t* rgba = &pixels.rgba[(static_cast<size_t>(y) * width + x) * 4];
                for (size_t channel = 0; channel < 3; ++channel) rgba[channel] = Byte();
                // An empty function counts as false and is not called, so without `clear` the
                // texture is opaque all over.
                rgba[3] = clear && clear(x, y) ? alpha : 255;
            }
        }
        return painter_.MakeTexture(pixels, filter);
    }

    // After a frame of `unpainted`, cleared again before it was painted.
    Pixels Paint(const std::vector<Layer>& layers, bool cull, const std::vector<Layer>& unpainted = {}) {
        painter_.Cull(cull);
        // Both frames are put down in the same culling mode, and nothing is read in between, so
        // the first is dropped by the second Clear.
        for (const auto* frame : {&unpainted, &layers}) {
            painter_.Clear();
            for (const Layer& layer : *frame) {
                // Set for every layer, or a layer without a clip would inherit the one before it.
                painter_.SetClip(layer.clip.value_or(Rect{0, 0, kWidth, kHeight}));
                painter_.Put(layer.texture, layer.quad);
            }
        }
        return painter_.Read();
    }

    // Paints the layers both ways, and answers how many cells were left out.
    int ExpectSame(const std::vector<Layer>& layers, const std::vector<Layer>& unpainted = {}) {
        const Pixels all = Paint(layers, false);
        // The culled picture has to be painted last, since CellsHidden is asked below and should
        // answer for this one.
        const Pixels culled = Paint(layers, true, unpainted);
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < all.rgba.size(); i += 4) {
            if (std::equal(all.rgba.data() + i, all.rgba.data() + i + 4, culled.rgba.data() + i)) continue;
            // Remembers the index of the first pixel that differs, from which the message works
            // out its column and row.
            if (differ++ == 0) first = i / 4;
        }
        EXPECT_EQ(differ, 0u) << "the first at " << first % kWidth << ", " << first / kWidth;
        return painter_.CellsHidden();
    }

    uint8_t Byte() { return static_cast<uint8_t>(random_() % 256); }

    std::minstd_rand random_{7};
    SoftwarePainter painter_{{kWidth, kHeight}, nullptr};
};

TEST_F(Culling, HidesACellOnlyWhereEveryPixelOfItIsPaintedOpaque) {
    // A quarter of the picture's size each way, so the background shows it enlarged four times.
    const auto noise = Noise(58, 24);
    const auto sprite = Opaque(16, 8);
    // A single texel one step below opaque already lets what lies beneath show through.
    const auto one_translucent = Opaque(
        16, 8, [](int x, int y) { return x == 9 && y == 5; }, 254);
    const auto filtered = Opaque(16, 8, {}, 0, Painter::Filter::kLinear);
    // An opaque sprite, a clear gap and another opaque sprite side by side.
    const auto atlas = Opaque(40, 8, [](int x, int) { return x >= 16 && x < 20; });
    // The two lower layers of every case. Noise has clear and translucent texels, so neither hides
    // a cell, and the count comes from the third layer alone.
    const Quad background{.corners = CornersOf({0, 0, kWidth, kHeight}), .source = {0, 0, 58, 24}};
    const Quad over{.corners = CornersOf({40, 8, 120, 60}), .source = {3, 2, 30, 15}, .color = kWhite.WithAlpha(0.5f)};
    const auto block = [&](Rect rect, Color color = kWhite) {
        return Layer{.quad = {.corners = CornersOf(rect), .color = color}};
    };
    // By default the whole 16 by 8 sprite, which on the 64 by 32 cell is enlarged four times. The
    // layer keeps only a pointer, so the texture has to outlive it.
    const auto sprite_on = [&](const Texture& texture, std::array<Vec2, 4> corners, Rect source = {0, 0, 16, 8}) {
        return Layer{.texture = &texture, .quad = {.corners = corners, .source = source}};
    };
    struct Case {
        const char* what;
        Layer layer;
        int hidden;
    };
    // A pixel counts as covered when its centre is: the cell's first column has its centres at
    // 64.5, which a block from 64.6 misses and one from 63.6 covers. Likewise a block of height
    // 31.4 ends at 63.4, short of the last row's centres at 63.5. The turned and the filtered
    // sprite do cover the cell with opaque texels, yet are expected to hide nothing, as culling
    // passes over such quads. The fractional atlas sprite starts at texel 20, right beside the
    // gap, and is enlarged 3.5 times across and 4.5 times down.
    const Case cases[] = {
        {"a block over the cell, edge to edge", block(kCell), 1},
        {"a block that misses the centres of the cell's first column", block({64.6f, 32, 63.4f, 32}), 0},
        {"a block that covers the centres of all the cell's pixels", block({63.6f, 31.6f, 64.8f, 32.8f}), 1},
        {"a block a row short", block({64, 32, 64, 31}), 0},
        {"a block that misses the centres of the cell's last row", block({64, 32, 64, 31.4f}), 0},
        {"a block in a colour", block(kCell, Color::Hex(0x3080ff)), 1},
        {"a block tinted nearly opaque", block(kCell, kWhite.WithAlpha(254 / 255.0f)), 0},
        {"a sprite enlarged four times", sprite_on(*sprite, CornersOf(kCell)), 1},
        {"a sprite mirrored", sprite_on(*sprite, Mirrored(kCell)), 1},
        {"a sprite with one texel of alpha 254", sprite_on(*one_translucent, CornersOf(kCell)), 0},
        {"a filtered sprite, enlarged", sprite_on(*filtered, CornersOf(kCell)), 0},
        {"a sprite turned a little", sprite_on(*sprite, Turned({48, 16, 96, 64}, 0.05f)), 0},
        {"a sprite of an atlas beside a clear gap", sprite_on(*atlas, Mirrored(kCell)), 1},
        {"a stretch of an atlas that takes in its clear gap", sprite_on(*atlas, CornersOf(kCell), {8, 0, 16, 8}), 0},
        {"a sprite of an atlas, enlarged by a fraction", sprite_on(*atlas, CornersOf({60, 30, 70, 36}), {20, 0, 20, 8}),
         1},
        {"a block in the narrow last cell", block({192, 32, 40, 32}), 1},
        {"a block clipped to the cell's edges", {.quad = block({0, 0, kWidth, kHeight}).quad, .clip = kCell}, 1},
        {"a block clipped within the cell",
         {.quad = block({0, 0, kWidth, kHeight}).quad, .clip = Rect{64, 32, 63, 32}},
         0},
    };
    for (const auto& [what, layer, hidden] : cases) {
        SCOPED_TRACE(what);
        std::vector<Layer> layers{{noise.get(), background}, {noise.get(), over}, layer};
        EXPECT_EQ(ExpectSame(layers), hidden);
        // What lies above the one that hides is painted on it, whether it mixes or adds.
        layers.push_back({noise.get(), over});
        layers.push_back({noise.get(), {.corners = Turned(kCell, 0.3f), .source = {0, 0, 20, 9}}});
        layers.push_back(
            {noise.get(), {.corners = CornersOf(kCell), .source = {5, 5, 7, 7}, .blend = Blend::kAdditive}});
        // The count stays the same, because the added layers neither hide a cell themselves nor
        // undo the hiding beneath them.
        EXPECT_EQ(ExpectSame(layers), hidden);
    }
}

// As when a frame is drawn twice before it is read: what hid in the first frame hides nothing in the second.
TEST_F(Culling, ForgetsAFrameClearedBeforeItWasPainted) {
    const auto block = [](Color color) {
        return Layer{.quad = {.corners = CornersOf({0, 0, kWidth, kHeight}), .color = color}};
    };
    // The second block is opaque over the whole picture. If it were remembered, it would hide the
    // next frame's layers, which are both translucent and so hide nothing.
    const std::vector<Layer> unpainted{block(kWhite.WithAlpha(0.5f)), block(kWhite)};
    EXPECT_EQ(ExpectSame({block(Color::Hex(0x3080ff).WithAlpha(0.9f)), block(kWhite.WithAlpha(0.5f))}, unpainted), 0);
}

// Quads of every kind, at random, hiding one another in part.
TEST_F(Culling, ChangesNoPixelOfRandomLayers) {
    using Filter = Painter::Filter;
    // Each texture goes with its size, from which the source rectangles are chosen below.
    std::vector<std::pair<std::unique_ptr<Texture>, Vec2>> textures;
    for (const Filter filter : {Filter::kNearest, Filter::kLinear}) {
        textures.emplace_back(Noise(30, 20, filter), Vec2{30, 20});
        textures.emplace_back(Opaque(24, 16, {}, 0, filter), Vec2{24, 16});
        // Scattered texels of alpha 200, such as the one at 5, 2, where 35 + 6 makes 41. A stretch
        // of the texture may hold some or none.
        textures.emplace_back(Opaque(
                                  24, 16, [](int x, int y) { return (x * 7 + y * 3) % 41 == 0; }, 200, filter),
                              Vec2{24, 16});
        // Three opaque sprites of 12 by 11 texels, parted by four clear columns and with a clear
        // row below.
        textures.emplace_back(Opaque(
                                  48, 12, [](int x, int y) { return x % 16 >= 12 || y == 11; }, 0, filter),
                              Vec2{48, 12});
    }
    const auto uniform = [&](float from, float to) { return std::uniform_real_distribution(from, to)(random_); };
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random_); };
    int hidden = 0;
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<Layer> layers;
        for (int i = 0; i < 14; ++i) {
            Layer layer;
            const auto& [texture, size] = textures[random_() % textures.size()];
            const bool untextured = chance(0.15);
            // Mostly the whole texture, otherwise a stretch of at least 2 texels each way. It
            // starts in the first half and is at most half as long, so it stays inside: across 24
            // texels it starts at 11 or less and ends by 22.
            const Rect source = chance(0.7)
                                    ? Rect{0, 0, size.x, size.y}
                                    : Rect{std::floor(uniform(0, size.x / 2)), std::floor(uniform(0, size.y / 2)),
                                           std::floor(uniform(2, size.x / 2)), std::floor(uniform(2, size.y / 2))};
            // Whole scales from 1 to 6 line texels up with pixels, while fractional ones put their
            // edges between pixel centres.
            const float scale = chance(0.5) ? std::floor(uniform(1, 7)) : uniform(0.7f, 8);
            const bool whole = chance(0.6);
            // Quads may start up to 20 pixels outside the picture or run past its far edges, so
            // partly visible ones are covered too.
            const Rect rect{whole ? std::floor(uniform(-20, kWidth)) : uniform(-20, kWidth),
                            whole ? std::floor(uniform(-20, kHeight)) : uniform(-20, kHeight), source.w * scale,
                            source.h * scale};
            // A single draw picks the shape: one quad in ten is turned, two in ten are mirrored
            // and the rest are upright.
            const double turn = uniform(0, 1);
            layer.texture = untextured ? nullptr : texture.get();
            // The colour is white six times in ten. The rest is split evenly between an opaque
            // random colour, which may still hide, and a white that is just short of opaque.
            layer.quad = {.corners = turn < 0.1   ? Turned(rect, uniform(-1, 1))
                                     : turn < 0.3 ? Mirrored(rect)
                                                  : CornersOf(rect),
                          .source = source,
                          .color = chance(0.6)   ? kWhite
                                   : chance(0.5) ? Color::Hex(random_() & 0xffffff)
                                                 : kWhite.WithAlpha(uniform(0.9f, 1)),
                          .blend = chance(0.15) ? Blend::kAdditive : Blend::kNormal};
            // The clip stays within the picture, but may be empty.
            if (chance(0.2)) {
                const float left = std::floor(uniform(0, kWidth)), top = std::floor(uniform(0, kHeight));
                layer.clip =
                    Rect{left, top, std::floor(uniform(0, kWidth - left)), std::floor(uniform(0, kHeight - top))};
            }
            layers.push_back(layer);
        }
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        hidden += ExpectSame(layers);
        // One bad frame is enough to go by, and later ones would only flood the output.
        if (HasFailure()) break;
    }
    EXPECT_GT(hidden, 100);  // so that the test bites
}

}  // namespace
