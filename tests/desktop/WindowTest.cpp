/*
 * Drives a desktop window with input from outside: xdotool sends mouse and key events through a
 * virtual X server, and pushed SDL events stand in for fingers. A test sends its input first, then
 * runs frames through RunUntil until a button's state or a counter shows the effect. The fixture's
 * callbacks count clicks and record full screen switches.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/Display.h"
#include "desktop/WindowEvents.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "support/Process.h"

namespace {

// A real 4:3 window with one button, on an X server that xdotool gives real events.
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(VirtualScreen virtual_screen = {}) : server_(virtual_screen) {
        Node& screen = Group(Scene::Root(), "screen", {.scale = kWorldUnitsPerPixel});
        button_ =
            Button(screen, "corner", {.at = {140, 80}, .size = {10, 10}, .key = Key::kLeft}, [this] { ++clicks_; });
    }
    // This body runs before the members are destroyed, so the engine shuts down while the display
    // and the counters that the callbacks write to still exist.
    ~WindowTest() override { Engine::Shutdown(); }

    // A failed assertion returns from this helper only; the calling test goes on.
    void Do(const std::string& actions) {
        const ShellResult result = Shell("xdotool " + actions);
        ASSERT_EQ(result.status, 0) << result.output;
    }

    bool RunUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            events_.Pump();
            Engine::Frame(1.0f / 60);
            return condition();
        });
    }

    bool RunUntilSized(Vec2 size) {
        return RunUntil([&] {
            display_.GetCanvas().BeginFrame();
            return display_.GetCanvas().OutputSize() == size;
        });
    }

    // The order of these members matters: the display needs the server running, and events_ needs
    // the display's window and the list its callback fills. They are destroyed in reverse.
    VirtualDisplay server_;
    Display display_{Display::Kind::kWindow, 640, 480};
    std::vector<bool> switched_;
    WindowEvents events_{*display_.Window(), [this](bool full_screen) { switched_.push_back(full_screen); }};
    Handle<ButtonWidget> button_;
    int clicks_ = 0;
};

TEST_F(WindowTest, ARealClickReachesAButtonBeforeAndAfterAResize) {
    // The 320x180 design is drawn at twice its size between bands of 60, so the button's (140, 80)
    // lies at x = (160 + 140) * 2 = 600 and y = 60 + (90 - 80) * 2 = 80.
    Do("search --name Brakko mousemove --window %1 600 80 click 1");
    EXPECT_TRUE(RunUntil([&] { return clicks_ == 1; }));

    Do("search --name Brakko windowsize %1 900 180");
    EXPECT_TRUE(RunUntilSized({900, 180}));
    // Now the scale is 1 with side bands of 290, so x = 290 + 300 = 590 and y = 90 - 80 = 10.
    Do("search --name Brakko mousemove --window %1 590 10 click 1");
    EXPECT_TRUE(RunUntil([&] { return clicks_ == 2; }));
}

TEST_F(WindowTest, FingersAreToldApart) {
    const auto finger = [this](Uint32 type, SDL_FingerID id, Vec2 at) {
        SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = at.x / 640, .y = at.y / 480}};
        SDL_PushEvent(&event);
        // Even a condition that holds at once costs one pump and one frame, which delivers the
        // event before the next is pushed.
        RunUntil([] { return true; });
    };
    finger(SDL_FINGERDOWN, 7, {100, 400});
    // The low 32 bits of this id are all zero, so it survives only if ids are kept at full width.
    finger(SDL_FINGERDOWN, 1ll << 40, {600, 80});
    finger(SDL_FINGERUP, 7, {100, 400});
    EXPECT_TRUE(button_->IsHeld());
    finger(SDL_FINGERUP, 1ll << 40, {600, 80});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(WindowTest, AHeldKeyHoldsItsButtonUntilTheFocusGoes) {
    Do("search --name Brakko windowfocus --sync %1 keydown --window 0 Left");
    EXPECT_TRUE(RunUntil([&] { return button_->IsHeld(); }));
    // Depth 0 limits the search to the root window, so the focus leaves the game while the key is
    // still down. The button must let go without counting a click.
    Do("search --maxdepth 0 --name '' windowfocus %1");
    EXPECT_TRUE(RunUntil([&] { return !button_->IsHeld(); }));
    EXPECT_EQ(clicks_, 0);
}

// Under a manager that grants the whole screen, as a desktop's does.
class FullScreenTest : public WindowTest {
protected:
    FullScreenTest() : WindowTest({.width = 1600, .height = 1000, .window_manager = true}) {
        Node& screen = Group(Scene::Root(), "more", {.scale = kWorldUnitsPerPixel});
        Button(screen, "enter", {.at = {-140, -80}, .size = {10, 10}, .key = Key::kEnter}, [this] { ++enters_; });
    }

    int enters_ = 0;
};

TEST_F(FullScreenTest, AHeldKeyOutlastsBothSwitchesAndTheEnterOfAltEnterPressesNothing) {
    Do("search --name Brakko windowfocus --sync %1 keydown --window 0 Left");
    EXPECT_TRUE(RunUntil([&] { return button_->IsHeld(); }));
    Do("key --window 0 F11");
    EXPECT_TRUE(RunUntilSized({1600, 1000}));
    // Five pixels a design pixel, below a band of 50: the bottom left button's corner.
    Do("search --name Brakko mousemove --window %1 102 898 click 1");
    EXPECT_TRUE(RunUntil([&] { return enters_ == 1; }));
    Do("key --window 0 alt+Return");
    EXPECT_TRUE(RunUntilSized({640, 480}));
    EXPECT_TRUE(button_->IsHeld());
    EXPECT_EQ(switched_, (std::vector{true, false}));
    // Still only the mouse click's: the Return of alt+Return switched the screen and pressed
    // nothing.
    EXPECT_EQ(enters_, 1);

    // The first click comes only now, with the release, which shows that the hold was never
    // broken. The plain Return then takes enters_ from 1 to 2.
    Do("keyup --window 0 Left");
    Do("key --window 0 Return");
    EXPECT_TRUE(RunUntil([&] { return clicks_ == 1 && enters_ == 2; }));
}

}  // namespace
