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
    WindowTest() {
        Node& screen = Group(Scene::Root(), "screen", {.scale = kWorldUnitsPerPixel});
        button_ =
            Button(screen, "corner", {.at = {140, 80}, .size = {10, 10}, .key = Key::kLeft}, [this] { ++clicks_; });
    }
    ~WindowTest() override { Engine::Shutdown(); }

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

    VirtualDisplay server_;
    Display display_{Display::Kind::kWindow, 640, 480};
    WindowEvents events_{*display_.Window()};
    Handle<ButtonWidget> button_;
    int clicks_ = 0;
};

TEST_F(WindowTest, ARealClickReachesAButtonBeforeAndAfterAResize) {
    Do("search --name Brakko mousemove --window %1 600 80 click 1");
    EXPECT_TRUE(RunUntil([&] { return clicks_ == 1; }));

    Do("search --name Brakko windowsize %1 900 180");
    EXPECT_TRUE(RunUntil([&] {
        display_.GetCanvas().BeginFrame();
        return display_.GetCanvas().OutputSize() == Vec2{900, 180};
    }));
    Do("search --name Brakko mousemove --window %1 590 10 click 1");
    EXPECT_TRUE(RunUntil([&] { return clicks_ == 2; }));
}

TEST_F(WindowTest, FingersAreToldApart) {
    const auto finger = [this](Uint32 type, SDL_FingerID id, Vec2 at) {
        SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = at.x / 640, .y = at.y / 480}};
        SDL_PushEvent(&event);
        RunUntil([] { return true; });
    };
    finger(SDL_FINGERDOWN, 7, {100, 400});
    finger(SDL_FINGERDOWN, 1ll << 40, {600, 80});
    finger(SDL_FINGERUP, 7, {100, 400});
    EXPECT_TRUE(button_->IsHeld());
    finger(SDL_FINGERUP, 1ll << 40, {600, 80});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(WindowTest, AHeldKeyHoldsItsButtonUntilTheFocusGoes) {
    Do("search --name Brakko windowfocus --sync %1 keydown --window 0 Left");
    EXPECT_TRUE(RunUntil([&] { return button_->IsHeld(); }));
    Do("search --maxdepth 0 --name '' windowfocus %1");
    EXPECT_TRUE(RunUntil([&] { return !button_->IsHeld(); }));
    EXPECT_EQ(clicks_, 0);
}

}  // namespace
