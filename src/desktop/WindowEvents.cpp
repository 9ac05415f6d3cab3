/*
 * Turns SDL's queued events into calls on Input, Engine and Application, once per Pump. Handle
 * sorts them by type; a key press is first offered to SwitchesFullScreen, and only what that
 * declines reaches HandleKey. Positions pass through Letterbox with the window size of that
 * moment, so a resize needs no bookkeeping. The mouse is pointer 0 and fingers count from 1, so
 * the two never share an id.
 */
#include "desktop/WindowEvents.h"

#include <SDL.h>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace {

constexpr int kMouse = 0;

// A Latin letter goes by its symbol, not its place: on a German keyboard the key labelled Z gives
// kZ, and the one where Americans have Z gives y, which maps to nothing.
Key KeyOf(const SDL_Keysym& pressed) {
    // A layout without Latin letters has Z and X where an American keyboard has them.
    if (pressed.sym > SDLK_DELETE && pressed.scancode == SDL_SCANCODE_Z) return Key::kZ;
    if (pressed.sym > SDLK_DELETE && pressed.scancode == SDL_SCANCODE_X) return Key::kX;
    switch (pressed.sym) {
        case SDLK_LEFT: return Key::kLeft;
        case SDLK_RIGHT: return Key::kRight;
        case SDLK_UP: return Key::kUp;
        case SDLK_DOWN: return Key::kDown;
        case SDLK_z: return Key::kZ;
        case SDLK_x: return Key::kX;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::kEnter;
        case SDLK_ESCAPE: return Key::kEscape;
        case SDLK_BACKSPACE: return Key::kBackspace;
        default: return Key::kNone;
    }
}

// Peeks, so the loss is still in the queue for HandleFocus. SDL_PeepEvents returns -1 on an error,
// which counts as no events.
bool IsLosingFocus() {
    std::array<SDL_Event, 16> queued;
    const int count = SDL_PeepEvents(queued.data(), queued.size(), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    return std::any_of(queued.begin(), queued.begin() + std::max(count, 0),
                       [](const SDL_Event& event) { return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST; });
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // SDL lifts the held keys just before it reports the loss, which must not count as clicks.
    if (event.type == SDL_KEYUP && IsLosingFocus()) return;
    const Key key = KeyOf(event.keysym);
    // Only erasing repeats.
    if (key == Key::kNone || (event.repeat && key != Key::kBackspace)) return;
    // A repeat of a held Backspace is sent as a release and a new press, so that each one erases
    // again.
    if (event.repeat || event.type == SDL_KEYUP) Input::KeyUp(key);
    if (event.type == SDL_KEYDOWN) Input::KeyDown(key);
}

void HandleFocus(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::NotifyFocus(true);
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // Stands in for the key releases that HandleKey dropped, and comes before the engine hears of
    // the loss.
    Input::ReleaseAll();
    Engine::NotifyFocus(false);
}

}  // namespace

void WindowEvents::Pump() {
    FollowTextInput();
    if (Application::Requests().never_sleep && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleFocus(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (SwitchesFullScreen(event)) return;
            return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        case SDL_TEXTEDITING: return Input::Compose(event.edit.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_MOUSEMOTION: return Input::PointerMove(kMouse, ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            // Both wheel axes become one: with SDL's signs, a step to the right (x = 1, y = 0)
            // gives -1, the same as a step down.
            return Input::Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                event.wheel.preciseY - event.wheel.preciseX);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 at = ToScreen(event.button.x, event.button.y);
            return event.type == SDL_MOUSEBUTTONDOWN ? Input::PointerDown(kMouse, at) : Input::PointerUp(kMouse, at);
        }
    }
}

// The Enter of Alt+Enter presses nothing in the game. Its release reaches the game, which holds no Enter to let go.
bool WindowEvents::SwitchesFullScreen(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    const bool enter = pressed.sym == SDLK_RETURN || pressed.sym == SDLK_KP_ENTER;
    if (event.type != SDL_KEYDOWN || !(pressed.sym == SDLK_F11 || (enter && (pressed.mod & KMOD_ALT)))) return false;
    // Holding the keys switches once; the repeats are still swallowed here.
    if (event.key.repeat) return true;
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test holds for the mode set below.
    const bool full = !(SDL_GetWindowFlags(&window_) & SDL_WINDOW_FULLSCREEN);
    if (SDL_SetWindowFullscreen(&window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0 && switched_) switched_(full);
    return true;
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A known finger keeps its place, a new one takes the first free place, and the vector grows
    // only when none is free. With fingers 70 and 71 down as pointers 1 and 2, lifting 70 frees
    // place 0 for the next finger while 71 stays pointer 2.
    auto place = std::ranges::find(fingers_, std::optional<int64_t>(finger.fingerId));
    if (place == fingers_.end()) place = std::ranges::find(fingers_, std::optional<int64_t>());
    if (place == fingers_.end()) place = fingers_.emplace(place);
    *place = finger.fingerId;

    const int pointer = static_cast<int>(place - fingers_.begin()) + 1;
    const Vec2 size = WindowSize();
    // SDL gives finger positions as fractions of the window, unlike mouse positions.
    const Vec2 at = Letterbox(size).ToScreen({finger.x * size.x, finger.y * size.y});
    if (event.type == SDL_FINGERDOWN) return Input::PointerDown(pointer, at);
    if (event.type == SDL_FINGERMOTION) return Input::PointerMove(pointer, at);
    Input::PointerUp(pointer, at);
    // The place is emptied, not erased, as erasing would shift the ids of the fingers after it.
    place->reset();
}

// The input method is on only while text is wanted, or it would swallow the play keys.
void WindowEvents::FollowTextInput() {
    const std::optional<Rect> area = Input::TextArea();
    // Stores the new area and compares it with the old one, so SDL is called only when the area
    // appears, moves or goes.
    if (std::exchange(text_area_, area) == area) return;
    if (!area) return SDL_StopTextInput();
    const Rect placed = Letterbox(WindowSize()).ToWindow(*area);
    const SDL_Rect rect{RoundToInt(placed.x), RoundToInt(placed.y), RoundToInt(placed.w), RoundToInt(placed.h)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

// In the units of mouse events, which on a dense display are not pixels.
Vec2 WindowEvents::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(&window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 WindowEvents::ToScreen(int x, int y) const {
    return Letterbox(WindowSize()).ToScreen({static_cast<float>(x), static_cast<float>(y)});
}
