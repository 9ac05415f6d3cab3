#pragma once

#include <memory>
#include <optional>

#include "desktop/SdlCanvas.h"

struct SDL_Surface;
struct SDL_Window;

// What the game is drawn on: a resizable window, or memory.
class Display {
public:
    enum class Kind { kWindow, kMemory };

    // Throws when no window can be opened.
    Display(Kind kind, int width, int height);

    SdlCanvas& GetCanvas() { return *canvas_; }
    SDL_Window* Window() const { return window_.get(); }
    void Present();

private:
    struct Release {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Surface* surface) const;
        void operator()(SDL_Renderer* renderer) const;
    };

    void OpenWindow(int width, int height);

    Fonts fonts_;  // first, so that they load while the window opens
    std::unique_ptr<SDL_Window, Release> window_;
    std::unique_ptr<SDL_Surface, Release> surface_;
    std::unique_ptr<SDL_Renderer, Release> renderer_;
    std::optional<SdlCanvas> canvas_;
};
