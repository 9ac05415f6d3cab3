#pragma once

#include <optional>
#include <string>

#include "platform/Math.h"

enum class Key { kNone, kLeft, kRight, kUp, kDown, kZ, kX, kEnter, kEscape, kBackspace };

// The device feeds events here at any time; the next frame hands them to the widgets.
// Positions are screen coordinates (see Canvas.h). A pointer is the mouse or one finger, with an id of 0 or more.
class Input {
public:
    static void PointerDown(int pointer, Vec2 at);
    static void PointerMove(int pointer, Vec2 at);
    static void PointerUp(int pointer, Vec2 at);
    static void Wheel(Vec2 at, float notches);  // positive towards the start of a list
    static void KeyDown(Key key);               // ignored while the key is held
    static void KeyUp(Key key);
    static void Type(std::string text);
    static void Compose(std::string text);  // the input method's unfinished text
    static void ReleaseAll();               // on focus loss; nothing is clicked

    // Where a text input has the focus, for the input method; none when no text is wanted.
    static std::optional<Rect> TextArea();

    static bool WentDown(Key key);  // in this frame
    static bool BackPressed() { return WentDown(Key::kEscape); }

private:
    friend class Engine;
    static void Dispatch();
};
