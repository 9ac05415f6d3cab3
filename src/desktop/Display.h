#pragma once

#include <memory>

#include "desktop/DesktopCanvas.h"

struct SDL_Window;

// What the game is drawn on: a resizable window, or memory.
class Display {
public:
    enum class Kind { kWindow, kMemory };

    // Throws when no window can be opened. A window that fills the screen at first still has `width` by `height`
    // to go back to.
    Display(Kind kind, int width, int height, bool full_screen = false);

    DesktopCanvas& GetCanvas() { return canvas_; }
    Painter& GetPainter() { return *painter_; }
    SDL_Window* Window() const { return window_.get(); }
    void Present() { painter_->Present(); }

private:
    struct Close {
        void operator()(SDL_Window* window) const;
    };

    Fonts fonts_;  // first, so that they load while the window opens
    std::unique_ptr<SDL_Window, Close> window_;
    std::unique_ptr<Painter> painter_;
    DesktopCanvas canvas_;
};
