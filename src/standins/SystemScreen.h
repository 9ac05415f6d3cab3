#pragma once

#include <string>

#include "platform/Layout.h"

// A new layer over everything of the game's, measured in design pixels.
Node& SystemLayer(std::string name);

// Posts a service's answer for a frame in which a screen that has just been closed no longer freezes the game.
void AfterThisFrame(Action answer);

// What an outside service shows over the game, which stands still until it is closed.
class SystemScreen {
public:
    // Replaces the screen if it is open. Build its content under the node returned.
    Node& Open(std::string name, Color shade = kShade, Action on_back_key = {});
    // The same with an empty window of the game's own look.
    Node& OpenWindow(std::string name, std::string title, Vec2 size, Action on_back_key);
    // False when it was closed already, as by a key and a touch in one frame.
    bool Close();
    bool IsOpen() const { return layer_; }

private:
    Handle<Node> layer_;
};
