#include "desktop/Display.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "desktop/GpuPainter.h"
#include "desktop/Png.h"
#include "desktop/SoftwarePainter.h"
#include "platform/Application.h"
#include "platform/Assets.h"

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
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A Wayland desktop finds the window's menu entry by its app id, which SDL takes from this variable alone; an X11
    // one by the program's name, which the entries give as StartupWMClass. A value of the user's own stays.
    const bool free = Application::BuiltEdition() == Edition::kFree;
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", free ? "game.brakko.brakko_free" : "game.brakko.brakko", /*overwrite=*/0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("the display does not answer: ") + SDL_GetError());
    SDL_StopTextInput();
    // X11 can show the software painter's pixels without going through OpenGL.
    if (SDL_GetCurrentVideoDriver() == std::string("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void SetIcon(SDL_Window* window) {
    const SpriteFrame* icon = Assets::FindSprite("window_icon");
    if (!icon) return;
    Pixels sheet = ReadPng(Assets::Root() / "pictures" / (icon->library->path + ".png"));
    const Rect rect = icon->rect;
    if (rect.Right() > sheet.width || rect.Far() > sheet.height) return;

    uint8_t* corner = &sheet.rgba[4 * static_cast<size_t>(rect.y * sheet.width + rect.x)];
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        corner, static_cast<int>(rect.w), static_cast<int>(rect.h), 32, 4 * sheet.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SDL_Window* OpenWindow(int width, int height, bool full_screen) {
    StartVideo();
    // The whole screen at the desktop's own resolution: the video mode never changes.
    const Uint32 filling = full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    SDL_Window* window = SDL_CreateWindow("Brakko", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | filling);
    if (!window) Fail(SDL_GetError());
    SDL_SetWindowMinimumSize(window, static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
    SetIcon(window);
    return window;
}

std::unique_ptr<Painter> ChoosePainter(SDL_Window* window, int width, int height) {
    if (auto accelerated = window ? GpuPainter::Create(*window) : nullptr) return accelerated;
    return std::make_unique<SoftwarePainter>(Vec2{static_cast<float>(width), static_cast<float>(height)}, window);
}

}  // namespace

void Display::Close::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_Quit();
}

Display::Display(Kind kind, int width, int height, bool full_screen)
    : window_(kind == Kind::kWindow ? OpenWindow(width, height, full_screen) : nullptr),
      painter_(ChoosePainter(window_.get(), width, height)),
      canvas_(*painter_, fonts_) {}

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps offsets in place of pointers, which looks like a leak, and SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
