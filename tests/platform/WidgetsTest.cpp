/*
 * Plays pointer, key and text input against a widget tree and checks which widgets answered and
 * how text was fitted. The helpers that send input end by running a frame. Widgets report through
 * actions that append to the fixture's log, whose order the expectations compare. A canvas that
 * draws nothing and measures text by a fixed rule lets widths and line counts be worked out by
 * hand. The markup test at the end needs none of this and calls the parser directly.
 */
#include <gmock/gmock.h>

#include "Harness.h"
#include "platform/Format.h"
#include "platform/Layout.h"
#include "platform/ScreenReader.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Every character is half an em wide, and lines break anywhere.
class RulerCanvas : public Canvas {
public:
    int layouts = 0;

private:
    struct Measured : TextLayout {
        Vec2 size;
        Vec2 Size() const override { return size; }
        bool LacksGlyph() const override { return false; }
    };

    std::unique_ptr<TextLayout> LayOut(const TextRequest& request) override {
        ++layouts;
        float width = 0;
        // size() counts bytes, so half an em per character holds for ASCII text.
        for (const TextSpan& span : request.spans) width += request.size / 2 * static_cast<float>(span.text.size());
        // A width of 100 wrapped at 40 gives 3 lines, each reported as a third of the width;
        // without a wrap width there is one line.
        const float lines = request.wrap_width > 0 ? std::ceil(width / request.wrap_width) : 1;
        auto measured = std::make_unique<Measured>();
        measured->size = {width / lines, lines * request.size * kLineHeight};
        return measured;
    }
    std::unique_ptr<Texture> LoadTexture(const std::filesystem::path&, bool) override { return nullptr; }
    Pixels LoadPixels(const std::filesystem::path&) override { return {}; }
    void SetClip(Rect) override {}
    void Draw(const Texture*, const Quad&) override {}
    void Draw(TextLayout&, const Affine&, Color) override {}
};

}  // namespace

class Widgets : public testing::Test {
protected:
    Widgets() { Canvas::current = &canvas; }

    // Takes pixels from the middle of the screen with y up and gives screen points with y down:
    // {50, 10} becomes {210, 80}.
    static Vec2 OnScreen(Vec2 at) { return {160 + at.x, 90 - at.y}; }

    // With equal ends this is a tap; press, move and release are all sent before a single frame
    // runs.
    static void Swipe(Vec2 from, Vec2 to) {
        Input::PointerDown(0, OnScreen(from));
        Input::PointerMove(0, OnScreen(to));
        Input::PointerUp(0, OnScreen(to));
        RunFrames(1);
    }

    static void Stroke(Key key) {
        Input::KeyDown(key);
        Input::KeyUp(key);
        RunFrames(1);
    }

    Action Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    RulerCanvas canvas;
    Node& screen = Group(Scene::Root(), "screen", {.scale = kWorldUnitsPerPixel});
    Log log;
};

TEST_F(Widgets, OnlyTheTopmostTakesATouchOrAKey) {
    Node& above = Group(screen, "above", {.order = kOrderPopups});
    Blocker(above, "blocker", kClear, Note("blocked"));
    Button(screen, "menu.start", {.key = Key::kEnter}, Note("start"));

    Swipe({}, {});
    Stroke(Key::kEnter);
    // The blocker swallows the key as well, but its action answers only the tap, hence a single
    // entry.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("blocked"));
    EXPECT_FALSE(ButtonsInView().at(0).reachable);

    above.SetActive(false);
    Swipe({}, {});
    Stroke(Key::kEnter);
    Swipe({}, {100, 0});
    EXPECT_THAT(log, ElementsAre("start", "start")) << "a release outside is no click";
}

TEST_F(Widgets, APassingBlockerKeepsAPressForAButtonThatWaitsItOut) {
    Node& passing = Group(screen, "passing", {.order = kOrderTouchBlocker});
    Blocker(passing, "blocker", kClear, Note("blocked")).passing = true;
    Node& shade = Group(screen, "shade", {.order = kOrderPopups, .hidden = true});
    Blocker(shade, "blocker", kClear, Note("shade"));
    auto& start = Button(screen, "title.start", {.key = Key::kEnter}, Note("start"));
    start.waits_out_blockers = true;
    Button(screen, "title.other", {.at = {80, 0}}, Note("other"));

    Swipe({}, {});
    Stroke(Key::kEnter);
    // The first tap is kept for start without the blocker's action running; this one, on a button
    // that does not wait, is what logs blocked.
    Swipe({80, 0}, {80, 0});
    EXPECT_TRUE(start.IsHeld());
    passing.SetActive(false);
    RunFrames(2);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("blocked", "start"))
        << "one click, and only for the one that waits";

    shade.SetActive(true);
    Swipe({}, {});
    passing.SetActive(true);
    // With the shade now between blocker and button, the press is no longer kept for start and the
    // blocker logs it.
    Swipe({}, {});
    Stroke(Key::kEnter);
    shade.SetActive(false);
    passing.SetActive(false);
    RunFrames(2);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("shade", "blocked")) << "a window's shade takes presses for good";

    passing.SetActive(true);
    Swipe({}, {});
    start.GetNode().SetActive(false);
    passing.SetActive(false);
    RunFrames(2);
    start.GetNode().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(log, IsEmpty()) << "a press for a button that went away is dropped";
    EXPECT_FALSE(start.IsHeld());
}

TEST_F(Widgets, HeldKeysDoNotRepeatAndFocusLossReleasesWithoutAClick) {
    for (const auto& [key, x] : {std::pair{Key::kZ, -60.0f}, {Key::kUp, 60.0f}}) {
        auto& button = Button(screen, "pad.key", {.at = {x, 0}, .key = key}, Note("click"));
        button.on_press = Note("press");
        button.on_release = Note("release");
    }
    Input::KeyDown(Key::kZ);
    // A second KeyDown without a KeyUp stands for a held key's repeat and must not press again.
    Input::KeyDown(Key::kZ);
    Stroke(Key::kUp);
    // Z is still down here and gets its release but no click, unlike Up, whose release is followed
    // by one.
    Input::ReleaseAll();
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("press", "press", "release", "click", "release"));
}

// Both buttons are pressed and released within one frame. Each key must find the buttons as the one before left them.
TEST_F(Widgets, KeysWithinAFrameAllCountAndEachSeesWhatTheOneBeforeChanged) {
    Node& shade = Group(screen, "shade", {.order = kOrderPopups, .hidden = true});
    Blocker(shade, "blocker", kClear, Note("shade"));
    auto& move = Button(screen, "play.move", {.at = {-60, 0}, .key = Key::kLeft}, Note("move"));
    auto& punch = Button(screen, "play.punch", {.at = {60, 0}, .key = Key::kRight}, Note("punch"));
    const auto both_in_one_frame = [] {
        for (const Key key : {Key::kRight, Key::kLeft}) Input::KeyDown(key);
        for (const Key key : {Key::kRight, Key::kLeft}) Input::KeyUp(key);
        RunFrames(1);
    };
    both_in_one_frame();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("punch", "move"));

    // Shown on the press of the right key, the shade keeps the left key from move and the later
    // release from clicking punch.
    punch.on_press = [&] { shade.SetActive(true); };
    both_in_one_frame();
    EXPECT_THAT(std::exchange(log, {}), IsEmpty()) << "the shade that the punch brought takes the rest";
    EXPECT_FALSE(move.IsHeld());

    shade.SetActive(false);
    punch.on_press = {};
    punch.on_release = [&] { shade.SetActive(true); };
    both_in_one_frame();
    EXPECT_THAT(log, IsEmpty()) << "nor is a button clicked that its own release covered";
}

TEST_F(Widgets, TwoFingersCannotBothClickAPopupThatClosesItself) {
    Node& popup = Group(screen, "popup");
    Button(popup, "popup.ok", {}, [&] {
        log.push_back("ok");
        // Destroy leaves the button in place until the frame ends, so the second finger's release
        // still meets it.
        popup.Destroy();
    });
    for (const int finger : {1, 2}) Input::PointerDown(finger, OnScreen({}));
    for (const int finger : {1, 2}) Input::PointerUp(finger, OnScreen({}));
    RunFrames(2);
    EXPECT_THAT(log, ElementsAre("ok"));
}

TEST_F(Widgets, ADragScrollsAClippedListAndCancelsTheClick) {
    auto& view = Scroller(screen, "list.view", {}, {150, 40});
    auto& grid = Group(*view.content, "grid").Add<Grid>();
    grid.cell.x = 50;
    grid.smooth = true;
    for (int i = 0; i < 10; ++i) Button(grid, std::to_string(i), {.size = {50, 40}}, Note(std::to_string(i)));
    grid.GetNode().ChildAt(1).SetActive(false);
    RunFrames(60);
    // With cell 1 hidden, cell 9 is the ninth shown and sits at 8 * 50 = 400.
    EXPECT_EQ(grid.GetNode().ChildAt(9).position.x, 400) << "hidden cells take no room, and glides end exactly";

    view.ResetPosition();
    // The view is 150 wide and ends at 75, so a tap at 100 falls on a clipped cell.
    Swipe({100, 0}, {100, 0});
    Swipe({50, 0}, {-50, 0});
    EXPECT_THAT(log, IsEmpty());
    // Nine cells are 450 wide and leave 300 to scroll in a view of 150; a drag of 100 is a third
    // of that.
    EXPECT_GT(view.Progress(), 0.3f);

    view.CentreOn(grid.GetNode().ChildAt(6));
    RunFrames(60);
    Swipe({}, {});
    EXPECT_THAT(log, ElementsAre("6"));
}

TEST_F(Widgets, ALabelShrinksToFitAndIsLaidOutOnlyWhenItChanges) {
    // The tag takes no room: ten characters of 5 make 50, so the size has to drop from 10 to 8 to
    // fit 40.
    auto& label = Label(screen, "label", {.size = 10, .box = {40, 0}, .text = "[b]0123456789"});
    EXPECT_NEAR(label.Width(), 40, 0.5);
    EXPECT_FALSE(label.IsClipped());

    canvas.layouts = 0;
    label.SetText("[b]0123456789");
    Engine::Draw();
    EXPECT_EQ(canvas.layouts, 0);

    // Forty characters need 200 at full size, too much to shrink away, so the label reports itself
    // clipped.
    label.SetText(std::string(40, 'x'));
    EXPECT_TRUE(LabelsInView().at(0).clipped);

    ShowsAName(label).SetText(std::string(39, 'x') + "  y");
    EXPECT_FALSE(LabelsInView().at(0).clipped) << "a name is cut to fit";
    EXPECT_LE(label.Width(), 40 * 1.005);
    EXPECT_GT(label.Width(), 35) << "as little as need be";
}

TEST_F(Widgets, TextThatReachesTheBorderOfItsCardReadsAsClipped) {
    // Without a sprite the card has no border, so the text must end above its bottom edge at -20.
    auto& card = Image(screen, "card", {.size = {60, 40}});
    auto& label = Label(card, "benefits", {.size = 8, .text = "1. two words"});  // ten pixels high
    for (const auto& [bottom, is_card, clipped] :
         {std::tuple{-19.0f, true, false}, {-20.0f, true, true}, {-20.5f, true, true}, {-20.5f, false, false}}) {
        card.card = is_card;
        // The label is ten high about its centre, so its position lies 5 above its bottom edge.
        label.GetNode().position.y = bottom + 5;
        EXPECT_EQ(LabelsInView().at(0).clipped, clipped) << bottom << (is_card ? " on a card" : "");
    }
}

TEST_F(Widgets, TypingGoesToTheFocusedInputAndNotToButtons) {
    Button(screen, "form.ok", {.at = {100, 0}, .key = Key::kEnter}, Note("button"));
    auto& input = Group(screen, "input").Add<TextInput>();
    input.size = {60, 20};
    input.max_characters = 3;
    input.on_submit = Note("submit");
    Input::Type("lost");
    Swipe({}, {});
    // The limit and the backspace count characters, not bytes: four typed, three kept, one
    // removed.
    Input::Type("가나다라");
    Stroke(Key::kBackspace);
    Stroke(Key::kEnter);
    EXPECT_EQ(input.value, "가나");
    EXPECT_THAT(log, ElementsAre("submit"));
    EXPECT_FALSE(Input::TextArea());
}

TEST(Markup, ObeysKnownTagsAndKeepsEverythingElse) {
    const auto spans = ParseMarkup("a[55FF55][B]b[/b][-]c[s][sub]d", false);
    EXPECT_THAT(spans, ElementsAre(TextSpan{"a"}, TextSpan{"b", Color::Hex(0x55ff55), true}, TextSpan{"c"},
                                   TextSpan{"d", kWhite, false, true, true}));

    // Brackets that form no known tag stay as text, a surplus [-] is ignored, and broken UTF-8
    // bytes and the control characters here, apart from the newline, turn into U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"[55ff55][-34%][ffffff]", "[-34%]"}, {"[[b]x[", "[x["},
        {"[12345g][]", "[12345g][]"},         {"[-][-]x", "x"},
        {"a\xff\xc3", "a\ufffd\ufffd"},       {"\xed\xa0\x80", "\ufffd\ufffd\ufffd"},
        {"a\x01\tb\n", "a\ufffd\ufffdb\n"}};
    for (const auto& [text, shown] : cases) {
        std::string plain;
        for (const TextSpan& span : ParseMarkup(text, true)) plain += span.text;
        EXPECT_EQ(plain, shown);
    }
}
