/*
 * Checks the canvas by drawing and reading the pixels back, once with the software painter and
 * once with OpenGL, against the same expectations. The fixture writes a sheet of four coloured
 * texels, opens a display of 640 by 480 and begins a frame. Tests then draw in design coordinates
 * and look up colours through Seen, or compare whole frames through Picture. The later tests cover
 * text: glyphs for each script and region, line breaks and malformed input.
 */
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <set>

#include "desktop/Display.h"
#include "desktop/Png.h"
#include "drive/TempFolder.h"
#include "platform/Widgets.h"
#include "support/Process.h"

namespace {

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kYellow = 0xffff00;

// Gives 0xRRGGBB without the alpha. The position is in output pixels and its fractions are cut
// off; one past the end of the data makes at() throw.
uint32_t ColorAt(const Pixels& pixels, Vec2 at) {
    const uint8_t* rgb = &pixels.rgba.at((static_cast<size_t>(at.y) * pixels.width + static_cast<size_t>(at.x)) * 4);
    return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
}

std::unique_ptr<VirtualDisplay> DisplayWithOpenGl() {
#ifdef __SANITIZE_ADDRESS__
    // The OpenGL driver is unloaded with memory still in its hands, and its threads may still be going when the
    // process ends, which has crashed the leak check's own tracer. So the leak check runs now, before the driver
    // is loaded, and not again at the end.
    __lsan_do_leak_check();
#endif
    // SDL reads this when it creates a renderer, so it must be set before the display opens.
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    return std::make_unique<VirtualDisplay>();
}

// A 4:3 output, in which a design pixel is two pixels and the picture begins 60 from the top.
class CanvasTest : public testing::TestWithParam<Display::Kind> {
protected:
    CanvasTest() {
        // Red and green on top, blue and yellow below.
        WritePng(sheet_, {2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255}});
        canvas_.BeginFrame();
    }

    // Takes design coordinates: (20, 20) is read at (40, 100). Each call fetches the whole frame.
    uint32_t Seen(Vec2 screen) { return ColorAt(canvas_.ReadFrame(), screen * 2 + Vec2{0, 60}); }

    std::unique_ptr<TextLayout> Shape(std::string text, std::string language = "en", float wrap_width = 0) {
        return canvas_.LayOut(
            {.spans = {{std::move(text)}}, .size = 20, .wrap_width = wrap_width, .language = language});
    }

    Pixels Picture(TextLayout& text) {
        canvas_.BeginFrame();
        canvas_.Draw(text, {.origin = {10, 10}}, kWhite);
        return canvas_.ReadFrame();
    }

    TempFolder folder_;
    const std::filesystem::path sheet_ = folder_.Path() / "sheet.png";
    // Declared before the display, so the server is running when a window opens and is still there
    // when it closes. The software painter needs none.
    std::unique_ptr<VirtualDisplay> server_ = GetParam() == Display::Kind::kWindow ? DisplayWithOpenGl() : nullptr;
    Display display_{GetParam(), 640, 480};
    DesktopCanvas& canvas_ = display_.GetCanvas();
};

INSTANTIATE_TEST_SUITE_P(Painters, CanvasTest, testing::Values(Display::Kind::kMemory, Display::Kind::kWindow),
                         [](const auto& row) { return row.param == Display::Kind::kMemory ? "Software" : "OpenGl"; });

constexpr std::array<Vec2, 4> kSquare{{{10, 10}, {30, 10}, {30, 30}, {10, 30}}};

TEST_P(CanvasTest, MapsASpriteToItsCornersUprightMirroredAndTurned) {
    const auto texture = canvas_.LoadTexture(sheet_, false);
    // In turn: upright, mirrored left to right, upside down, turned by half and turned by a
    // quarter.
    const std::array<int, 4> kOrders[] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {3, 2, 1, 0}, {2, 3, 0, 1}, {1, 2, 3, 0}};
    // Ordered like the corners, clockwise from the top left, so yellow comes before blue, unlike
    // in the sheet's rows.
    const uint32_t kCornerColors[] = {kRed, kGreen, kYellow, kBlue};
    for (const auto& order : kOrders) {
        Quad quad{.source = {0, 0, 2, 2}};
        for (int i = 0; i < 4; ++i) quad.corners[i] = kSquare[order[i]];
        canvas_.BeginFrame();
        canvas_.Draw(texture.get(), quad);
        for (int i = 0; i < 4; ++i) {
            // Halfway from a corner to the centre, such as (15, 15), is the middle of that
            // corner's texel, well away from its edges.
            EXPECT_EQ(Seen(Lerp(quad.corners[i], Vec2{20, 20}, 0.5f)), kCornerColors[i])
                << testing::PrintToString(order);
        }
        EXPECT_EQ(Seen({31, 20}), 0u);
    }
}

TEST_P(CanvasTest, TintsAddsAndGreys) {
    const auto texture = canvas_.LoadTexture(sheet_, false), grey = canvas_.LoadTexture(sheet_, true);
    // The yellow texel times a green tint leaves green. The next draw adds the red texel to it,
    // which makes yellow, so the order of these draws matters.
    canvas_.Draw(texture.get(), {kSquare, {1, 1, 1, 1}, Color::Hex(kGreen)});
    EXPECT_EQ(Seen({20, 20}), kGreen);
    canvas_.Draw(texture.get(), {kSquare, {0, 0, 1, 1}, kWhite, Blend::kAdditive});
    EXPECT_EQ(Seen({20, 20}), kYellow);
    canvas_.Draw(grey.get(), {kSquare, {0, 0, 1, 1}});
    // Red turns into 76, not the 85 that a plain mean of the three channels would give: the
    // channels are weighted.
    EXPECT_EQ(Seen({20, 20}), 0x4c4c4cu);
    EXPECT_EQ(canvas_.LoadTexture(folder_.Path() / "absent.png", false), nullptr);
}

TEST_P(CanvasTest, BlendsLongAndShortStretchesOfClearOpaqueAndHalfClearTexels) {
    constexpr uint8_t kAlphas[] = {0, 255, 128, 255, 0, 128};
    Pixels stripes{3, 2};
    for (const uint8_t alpha : kAlphas) stripes.rgba.insert(stripes.rgba.end(), {255, 0, 0, alpha});
    WritePng(sheet_, stripes);
    const auto texture = canvas_.LoadTexture(sheet_, false);
    // A texel becomes 4, 42 or 160 output pixels wide. Sizes grow from the same corner, so each
    // blue ground covers the previous round without a new frame.
    for (const float side : {2.f, 21.f, 80.f}) {
        const auto corners = CornersOf({5, 5, 3 * side, 2 * side});
        canvas_.Draw(nullptr, {corners, {}, Color::Hex(kBlue)});
        canvas_.Draw(texture.get(), {corners, {0, 0, 3, 2}});
        const Pixels frame = canvas_.ReadFrame();
        for (int x = 0; x < 6 * side; ++x) {
            for (const int line : {0, 1}) {
                // The corner (5, 5) lies at (10, 70) in the output. A row is 2 * side pixels high,
                // so this reads along the middle of each.
                const uint32_t seen = ColorAt(frame, {10.f + x, 70 + (2 * line + 1) * side});
                const int alpha = kAlphas[3 * line + static_cast<int>(x / (2 * side))];
                ASSERT_NEAR(seen >> 16, alpha, 1) << side << ' ' << x;
                // Red over blue leaves 255 - alpha of blue. Green is in the masked value too, and
                // even one step of it would add 256 and fail.
                ASSERT_NEAR(seen & 0xffff, 255 - alpha, 1) << side << ' ' << x;
            }
        }
    }
}

TEST_P(CanvasTest, KeepsToTheClipAndOutOfTheBars) {
    const Quad everything{{{{-999, -999}, {999, -999}, {999, 999}, {-999, 999}}}, {}, Color::Hex(kRed)};
    canvas_.Draw(nullptr, everything);
    canvas_.SetClip({10, 10, 5, 5});
    const auto texture = canvas_.LoadTexture(sheet_, false);
    canvas_.Draw(texture.get(), {kSquare, {1, 0, 1, 1}});
    // An empty clip must let nothing through; otherwise this red would cover the green square
    // checked below.
    canvas_.SetClip({10, 10, 0, 0});
    canvas_.Draw(nullptr, everything);

    // The picture spans 0 to 180 in design height, and the clip 10 to 15. Points half a pixel
    // either side of a border show that its start is included and its end is not.
    const std::pair<Vec2, uint32_t> kExpected[] = {{{5, -0.5f}, 0}, {{5, 0}, kRed},        {{5, 179.5f}, kRed},
                                                   {{5, 180}, 0},   {{14.5f, 12}, kGreen}, {{15, 12}, kRed}};
    for (const auto& [at, color] : kExpected) EXPECT_EQ(Seen(at), color) << at.x << ',' << at.y;
}

TEST_P(CanvasTest, DrawsEveryScriptInsideTheSizeItReports) {
    const std::pair<const char*, const char*> kSamples[] = {
        {"en", "Punch the bag"},      {"ru", "Ударь грушу"},   {"vi", "Đấm vào bao cát"}, {"ko", "샌드백을 치세요"},
        {"ja", "サンドバッグを打つ"}, {"zh-Hans", "击打沙袋"}, {"zh-Hant", "擊打沙袋"},   {"th", "ต่อยกระสอบทราย"},
    };
    for (const auto& [language, sample] : kSamples) {
        const auto text = Shape(sample, language);
        EXPECT_FALSE(text->LacksGlyph()) << language;
        EXPECT_FLOAT_EQ(text->Size().y, 20 * kLineHeight) << language;
        const Pixels frame = Picture(*text);
        // The reported size with a margin of one design pixel on each side, converted to output
        // pixels. The text itself is drawn at (10, 10).
        const Rect box = Letterbox({640, 480}).ToWindow(Rect{9, 9, text->Size().x + 2, text->Size().y + 2});
        int inside = 0, outside = 0;
        for (Vec2 at; at.y < 480; ++at.y) {
            for (at.x = 0; at.x < 640; ++at.x) (box.Contains(at) ? inside : outside) += ColorAt(frame, at) != 0;
        }
        EXPECT_GT(inside, box.w * box.h / 20) << language;
        EXPECT_EQ(outside, 0) << language;
    }
    // A private use character that the fonts lack proves that LacksGlyph can say yes, which gives
    // the checks above their meaning.
    EXPECT_TRUE(Shape("\U0010fffd")->LacksGlyph());
}

TEST_P(CanvasTest, GivesEachRegionItsOwnGlyphs) {
    std::set<std::vector<uint8_t>> pictures;
    // The same two characters in each language. Equal pictures would merge in the set, so three
    // entries mean three different drawings.
    for (const char* language : {"ja", "zh-Hans", "zh-Hant"}) pictures.insert(Picture(*Shape("骨直", language)).rgba);
    EXPECT_EQ(pictures.size(), 3u);
}

TEST_P(CanvasTest, BreaksLinesBetweenWords) {
    // Korean breaks only at its space. Japanese, Thai and Chinese have no spaces here and must
    // still be divided.
    const std::tuple<const char*, const char*, int> kLines[] = {{"en", "Punch the bag", 3},
                                                                {"ko", "샌드백을 치세요", 2},
                                                                {"ja", "サンドバッグを打つ", 4},
                                                                {"th", "ต่อยกระสอบทราย", 2},
                                                                {"zh-Hans", "击打沙袋", 4}};
    for (const auto& [language, sample, lines] : kLines) {
        EXPECT_FLOAT_EQ(Shape(sample, language, 25)->Size().y, lines * 20 * kLineHeight) << language;
    }
}

TEST_P(CanvasTest, DrawsSomethingForBrokenText) {
    // Taken before any drawing, as the empty frame that each broken text must differ from.
    const Pixels blank = canvas_.ReadFrame();
    for (const std::string text :
         {"\xff\xfe", "a\xe2\x82", "[ff55", "[/b][-][sub]x", "[b", "\xed\xa0\x80", "\x01", "\t\x1b\r", "\n\x7f"}) {
        EXPECT_NE(Picture(*canvas_.LayOut({.spans = ParseMarkup(text, false), .outline = 1})).rgba, blank.rgba) << text;
    }
    // Without a wrap width this is one line far wider than the output, and some of it must still
    // appear.
    EXPECT_NE(Picture(*Shape(std::string(20000, 'W'))).rgba, blank.rgba);
}

}  // namespace
