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

TEST(FontPagesTest, HandsBackThePagesOfANewFaceAndReadsThemAgainUnchanged) {
    const Fonts fonts;
    FontPages pages;
    const ShapedText text(fonts, {.spans = {{"한국어 글꼴을 처음 읽습니다"}}, .size = 20, .language = "ko"});
    pages.Note(text);
    const Pixels first = text.Paint(2).pixels;
    const long read = ResidentFontKiB();
    ASSERT_GT(read, 0);

    pages.HandBackIfNew();
    EXPECT_LT(ResidentFontKiB(), read);
    EXPECT_EQ(text.Paint(2).pixels.rgba, first.rgba);

    // A face it has seen is not new, and its pages stay.
    const ShapedText again(fonts, {.spans = {{"다시"}}, .size = 20, .language = "ko"});
    pages.Note(again);
    const long kept = ResidentFontKiB();
    pages.HandBackIfNew();
    EXPECT_EQ(ResidentFontKiB(), kept);
}

}  // namespace
