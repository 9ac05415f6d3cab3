#pragma once

#include <string>

#include "platform/Layout.h"

// A new layer over everything of the game's, measured in design pixels.
Node& SystemLayer(std::string name);

// What an outside service shows over the game, which stands still until it is closed.
class SystemScreen {
public:
    // Replaces the screen if it is open. Build its content under the node returned.
    Node& Open(std::string name, Color shade = kShade, Action on_back_key = {});
    void Close();
    bool IsOpen() const { return layer_; }

private:
    Handle<Node> layer_;
};
