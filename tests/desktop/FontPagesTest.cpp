#include "desktop/FontPages.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// What the process holds of font files, in KiB.
long ResidentFontKiB() {
    std::ifstream smaps("/proc/self/smaps");
    long total = 0;
    bool font = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.find(".tt") != std::string::npos || line.find(".ot") != std::string::npos) {
            font = line.find(" r--p ") != std::string::npos;
        } else if (line.find('-') < line.find(' ') && line.find(':') > line.find(' ')) {
            font = false;  // the next mapping
        } else if (font && line.starts_with("Rss:")) {
            total += std::stol(line.substr(4));
        }
    }
    return total;
}

TEST(FontPagesTest, HandsBackThePagesOfANewFaceOrOfManyNewGlyphsAndReadsThemAgainUnchanged) {
    const Fonts fonts;
    FontPages pages;
    const ShapedText text(fonts, {.spans = {{"한국어 글꼴을 처음 읽습니다"}}, .size = 20, .language = "ko"});
    const long shaped = ResidentFontKiB();
    pages.Note(text);
    EXPECT_LT(ResidentFontKiB(), shaped);
    const Pixels first = text.Paint(2).pixels;
    const long read = ResidentFontKiB();
    ASSERT_GT(read, 0);

    pages.HandBackIfDue(fonts.GlyphsPainted());
    EXPECT_LT(ResidentFontKiB(), read);
    EXPECT_EQ(text.Paint(2).pixels.rgba, first.rgba);

    // A face it has seen is not new, and its pages stay.
    const ShapedText again(fonts, {.spans = {{"다시"}}, .size = 20, .language = "ko"});
    pages.Note(again);
    const long kept = ResidentFontKiB();
    pages.HandBackIfDue(fonts.GlyphsPainted());
    EXPECT_EQ(ResidentFontKiB(), kept);

    // Nor is a face that paints many glyphs anew, but the pages that they were read from go back.
    std::string syllables;
    for (char32_t syllable = 0xac00; syllables.size() < 3 * 2 * FontPages::kGlyphsBetweenHandBacks; syllable += 7) {
        syllables += static_cast<char>(0xe0 | syllable >> 12);
        syllables += static_cast<char>(0x80 | (syllable >> 6 & 0x3f));
        syllables += static_cast<char>(0x80 | (syllable & 0x3f));
    }
    const ShapedText many(fonts, {.spans = {{syllables}}, .size = 20, .wrap_width = 400, .language = "ko"});
    pages.Note(many);
    static_cast<void>(many.Paint(2));
    const long painted = ResidentFontKiB();
    pages.HandBackIfDue(fonts.GlyphsPainted());
    EXPECT_LT(ResidentFontKiB(), painted);
}

}  // namespace
