#include "desktop/Display.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error("cannot open a window: " + why); }

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER overrides this choice.
void StartVideo() {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER")) {
        Fail("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("the display does not answer: ") + SDL_GetError());
    SDL_StopTextInput();
}

}  // namespace

void Display::Release::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Display::Release::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void Display::Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

Display::Display(Kind kind, int width, int height) {
    if (kind == Kind::kWindow) {
        OpenWindow(width, height);
    } else {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    canvas_.emplace(*renderer_, fonts_);
}

void Display::Present() { SDL_RenderPresent(renderer_.get()); }

// Without vertical sync: the game keeps its own 60 Hz, whatever the display's rate.
void Display::OpenWindow(int width, int height) {
    StartVideo();
    window_.reset(SDL_CreateWindow("Brakko", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail(SDL_GetError());
    SDL_SetWindowMinimumSize(Window(), static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
    renderer_.reset(SDL_CreateRenderer(Window(), -1, 0));
}
