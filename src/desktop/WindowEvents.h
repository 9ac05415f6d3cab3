#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/Letterbox.h"

struct SDL_Window;
union SDL_Event;

// Feeds a window's mouse, fingers, keys and focus to the engine, and its close button to Application::Quit.
// F11 and Alt+Enter switch between the window and the whole screen, which the game does not hear of, and
// `switched` is told whether the screen is now filled.
class WindowEvents {
public:
    explicit WindowEvents(SDL_Window& window, std::function<void(bool)> switched = {})
        : window_(window), switched_(std::move(switched)) {}

    // Call it before every frame.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    bool SwitchesFullScreen(const SDL_Event& event);
    void FollowTextInput();
    Vec2 WindowSize() const;
    Vec2 ToScreen(int x, int y) const;

    SDL_Window& window_;
    std::function<void(bool)> switched_;
    std::vector<std::optional<int64_t>> fingers_;  // a finger's place here, plus one, is its pointer id
    std::optional<Rect> text_area_;
};
