/*
 * Tests the drawing language from script text to pixels, and the bake from script files to sheets,
 * index and error messages. Draw paints a few marks in memory and spells the pixels as letters, so
 * expected pictures can be read in the source. The other tests write files under art, call Bake
 * and read what appears under pictures. SetUp provides the palette they share, and TearDown
 * removes the folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/Bake.h"
#include "bake/pictures/Painter.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Pictures : public testing::Test {
protected:
    void SetUp() override {
        // The ramp runs through seven shades from dark to light with plain red in the middle, so
        // rims, bevels and light show up as different letters.
        Write("palette.kit",
              "color k 000000 d 800000 r ff0000 l ff8080\n"
              "ramp ink k k k k k k k\nramp red k d d r l l l\nkey r=red");
        Write("font.kit", "");
    }

    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& name, const std::string& text) { WriteIfChanged(root_ / "art" / name, text); }
    void Bake() { BakePictures({.content = root_, .out = root_}); }
    fs::path Baked(const std::string& name) { return root_ / "pictures" / name; }

    // The drawing as rows of letters: ink, and dark, plain and light red.
    std::vector<std::string> Draw(const std::string& marks) {
        // The sprite gets no size, so the rows cover just the extent of what was drawn. Expected
        // pictures therefore show shapes, not positions.
        Write("item.art", "sprite \"s\"\n" + marks + "\nend");
        const Item item = Painter::Paint(Script::Load(root_ / "art", root_ / "art/item.art"), "item");
        const Layer& layer = item.sheets.at(0).pictures.at(0).pixels;
        std::vector<std::string> rows(layer.Extent().Height());
        layer.Extent().Each([&](int x, int y) {
            const Rgba color = layer.Get(x, y).color;
            // Of these colours only light red has any green. The rest are told apart by red: 0
            // gives 1 / 128 = 0, k; 128 gives 129 / 128 = 1, d; 255 gives 256 / 128 = 2, r.
            rows[y - layer.Extent().top] += !color.a ? '.' : color.g ? 'l' : "kdr"[(color.r + 1) / 128];
        });
        return rows;
    }

    fs::path root_ = fs::temp_directory_path() / ("brakko-pictures-" + std::to_string(getpid()));
};

TEST_F(Pictures, MarksLandOnTheRightPixels) {
    // Several cases hinge on one rule. The part's own a = 1 puts dots at 1 and 3 while the outer a
    // stays 0, giving kr.r. In the line, -2^2+2*3 is 2 because the power binds before the minus,
    // and keys(.5,0,4) is 2, halfway from 0 to 4.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"disc 0 0 2 red", {".rr.", "rrrr", "rrrr", ".rr."}},
        {"box 0 0 3 3 red bevel; box -5 0 6 9 ink in", {"kll", "krd", "kdd"}},
        {"group edge; box 0 0 2 1 red rim; end", {".kk.", "krrk", ".kk."}},
        {"group haze=ink,px/2; box 0 0 3 1 red; end", {"rdk"}},
        {"grid 1 0 r./rr mirror", {".r..r.", "rr..rr"}},
        {"grid 0 0 rrr/r.. rot=90", {"rr", ".r", ".r"}},
        {"box 0 0 5 1 red where=px%2==0; dot 0 0 darken; dot 4 0 clear", {"d.r"}},
        {"part p a b=2; dot a 0 a+b 0 red; end; set a 0; p 1; dot a 0 ink", {"kr.r"}},
        {"line 0 0 -2^2+2*3 keys(.5,0,4) red", {"r..", ".r.", "..r"}},
    };
    for (const auto& [marks, rows] : cases) EXPECT_EQ(Draw(marks), rows) << marks;
}

TEST_F(Pictures, LightComesFromTheTopLeft) {
    const std::vector<std::string> ball = Draw("disc 0 0 10 red lit");
    EXPECT_THAT((std::array{ball[4][5], ball[10][10], ball[15][15]}), ElementsAre('l', 'r', 'd'));
}

TEST_F(Pictures, SheetHoldsPivotsBordersClipsAndEvents) {
    Write("a.art", R"(sheet "Hit/{7:3}"
        sprite "a panel" 6 4 border=1,2,3,1; fill red; end
        clip "Play" 3 12 once; box -1 -3 2 2+f%2 red; event "DONE" 4 .5 if=t==1; end
        note reach "{6*7} pixels")");
    Bake();
    // Frame heights follow 2+f%2, so they are 2, 3 and 2. The third frame equals the first and is
    // stored once but listed twice, and the event sits on it because t is 1 there. Pictures lie
    // one pixel apart: the panel is 6 wide, so the next begins at 7.
    EXPECT_EQ(ReadFile(Baked("Hit/007.sheet")),
              "size 9 7\n"
              "sprite 0 0 6 4 3 2 1 2 3 1 a panel\n"
              "sprite 0 5 2 2 1 3 0 0 0 0 Hit/007/Play_0\n"
              "sprite 7 0 2 3 1 3 0 0 0 0 Hit/007/Play_1\n"
              "clip 12 once Play\nframe 1\nframe 2\nframe 1 4 0.5 DONE\n"
              "note reach 42 pixels\n");
    EXPECT_EQ(ReadFile(Baked("index.txt")), "Hit/007\ta panel\n");
}

TEST_F(Pictures, OnlyChangedItemsAreDrawnAgainAndRemovedOnesVanish) {
    Write("size.kit", "set side 2");
    Write("a.art", "include \"size.kit\"\nsprite \"a\" side side; end");
    Write("b.art", "sprite \"b\" 1 1; end");
    Bake();
    // A marker in place of the real result: drawing b again would overwrite it. Only a.art
    // includes size.kit, so changing that must leave the marker alone.
    WriteIfChanged(Baked("b.sheet"), "left alone");
    Write("size.kit", "set side 3");
    Bake();
    EXPECT_THAT(ReadFile(Baked("a.sheet")), HasSubstr("size 3 3"));
    EXPECT_EQ(ReadFile(Baked("b.sheet")), "left alone");

    fs::remove(root_ / "art/b.art");
    Bake();
    EXPECT_FALSE(fs::exists(Baked("b.png")));
    EXPECT_EQ(ReadFile(Baked("index.txt")), "a\ta\n");
}

TEST_F(Pictures, MistakesNameFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"sprite \"s\"\ndisc 0 0 2 mauve\nend", "a.art:2: unknown name 'mauve'"},
        {"sprite \"s\"\ndisc 0 0 2 3\nend", "a.art:2: 3 is not a colour"},
        {"sprite \"s\"\n\nbox 0 0 2 red\nend", "a.art:3: wrong number of arguments"},
        {"sprite \"s\"\ndot 0 0 red shiny=1\nend", "a.art:2: 'dot' has no option 'shiny'"},
        {"\nsprite \"s\"\ndot 0 0 red", "a.art:2: 'sprite' lacks its end"},
        {"part p\np\nend\np", "a.art:2: parts call each other without end"},
        {"sprite \"s\"; end\nsprite \"s\"; end", "the sprite s is also in"},
    };
    // Each case overwrites the same a.art, so no mistake survives into the next one.
    for (const auto& [source, message] : cases) {
        Write("a.art", source);
        EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace bake
