#include <gtest/gtest.h>

#include "desktop/ShapedText.h"

namespace {

constexpr Color kGold = Color::Hex(0xffd040), kRed = Color::Hex(0xe03030);

struct Difference {
    int most = 0;
    double mean = 0;  // over the pixels that either picture inks
};

// Compares premultiplied, so that the colour of a nearly clear pixel counts for little.
Difference Compare(const Pixels& a, const Pixels& b) {
    Difference difference;
    size_t inked = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        const int alpha_a = a.rgba[i + 3], alpha_b = b.rgba[i + 3];
        if (alpha_a == 0 && alpha_b == 0) continue;
        ++inked;
        int sum = std::abs(alpha_a - alpha_b);
        difference.most = std::max(difference.most, sum);
        for (size_t channel = 0; channel < 3; ++channel) {
            const int apart = std::abs(a.rgba[i + channel] * alpha_a - b.rgba[i + channel] * alpha_b) / 255;
            difference.most = std::max(difference.most, apart);
            sum += apart;
        }
        difference.mean += sum / 4.0;
    }
    if (inked > 0) difference.mean /= static_cast<double>(inked);
    return difference;
}

struct Sample {
    const char* what;
    TextRequest request;
};

TextRequest Plain(std::string text, std::string language = "en") {
    return {.spans = {{std::move(text), kGold}}, .size = 10, .outline = 1, .language = std::move(language)};
}

std::vector<Sample> Samples() {
    std::vector<Sample> samples = {
        {"Latin", Plain("SCORE 1666")},
        {"digits", Plain("00:12.34")},
        {"Japanese", Plain("ゲームをはじめる", "ja")},
        {"Chinese", Plain("开始游戏", "zh-Hans")},
        {"Korean", Plain("게임 시작", "ko")},
        {"Thai", Plain("เริ่มเล่นเกม", "th")},
        {"Arabic", Plain("ابدأ اللعب", "ar")},
        {"multi-line", Plain("COMBO 11\nHITS 23")},
        {"no outline", {.spans = {{"+1", kWhite}}, .size = 12}},
        {"bold and coloured",
         {.spans = {{"HITS ", kWhite}, {"23", kRed, true}, {" +1", kGold}}, .size = 12, .outline = 1.5f}},
        {"subscript", {.spans = {{"x", kWhite}, {"2", kGold, false, false, true}}, .size = 12, .outline = 1}},
    };
    TextRequest wrapped = Plain("Take one step towards the punching bag, then punch it.");
    wrapped.wrap_width = 80;
    samples.push_back({"wrapped", wrapped});
    wrapped.align = Align::kRight;
    samples.push_back({"right-aligned", wrapped});
    return samples;
}

// Outlines are put to a quarter pixel, and where two overlap their soft edges add up rather than join: that differs by
// up to 100 in a pixel and by 1.5 on average. A glyph a pixel off, in the wrong colour or without its outline differs
// by 190 or more, and by 16 or more on average.
TEST(ShapedText, PaintsGlyphByGlyphAsCairoPaintsTheWhole) {
    const Fonts fonts;
    for (const auto& [what, request] : Samples()) {
        const ShapedText text(fonts, request);
        EXPECT_TRUE(text.HasPlainGlyphs()) << what;
        EXPECT_FALSE(text.LacksGlyph()) << what;
        for (const float scale : {2.3f, 4.0f}) {
            const auto glyphs = text.Paint(scale), cairo = text.Paint(scale, ShapedText::Pen::kCairo);
            ASSERT_EQ(glyphs.pixels.width, cairo.pixels.width) << what;
            ASSERT_EQ(glyphs.pixels.height, cairo.pixels.height) << what;
            EXPECT_EQ(glyphs.origin, cairo.origin) << what;
            const Difference difference = Compare(glyphs.pixels, cairo.pixels);
            EXPECT_LT(difference.most, 160) << what << " at " << scale;
            EXPECT_LT(difference.mean, 3.0) << what << " at " << scale;
        }
    }
}

// Cairo rounds a fill to the nearest pixel, so a glyph's place has to be reckoned as exactly as cairo reckons it, or at
// some scales a fill lands a pixel off its outline.
TEST(ShapedText, PutsEveryFillWhereCairoDoesAtEveryScale) {
    const Fonts fonts;
    const ShapedText text(fonts, {.spans = {{"1. Practice 연습", kWhite}}, .size = 10, .outline = 1, .language = "ko"});
    for (int step = 0; step < 400; ++step) {
        const float scale = 2 + static_cast<float>(step) / 100;
        const Difference difference =
            Compare(text.Paint(scale).pixels, text.Paint(scale, ShapedText::Pen::kCairo).pixels);
        EXPECT_LT(difference.most, 160) << scale;
        EXPECT_LT(difference.mean, 3.0) << scale;
    }
}

TEST(ShapedText, LeavesALineThroughOrAMissingGlyphToCairo) {
    const Fonts fonts;
    const TextRequest struck{.spans = {{"120", kWhite, false, true}, {" 90", kGold}}, .size = 10, .outline = 1};
    EXPECT_FALSE(ShapedText(fonts, struck).HasPlainGlyphs());
    EXPECT_FALSE(ShapedText(fonts, Plain("A\U000F0000B")).HasPlainGlyphs());
    EXPECT_TRUE(ShapedText(fonts, Plain("A B")).HasPlainGlyphs());
}

}  // namespace
