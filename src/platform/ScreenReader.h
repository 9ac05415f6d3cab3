#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

// What a player could read and press right now. Rectangles are screen coordinates (see Canvas.h).

struct SeenLabel {
    std::string name, text;  // the text without markup
    Rect rect;
    bool clipped = false;  // it does not fit or lacks a glyph, or its last line runs onto the rim of its card
};

struct SeenButton {
    std::string name, text;
    Rect rect;  // the part that is in view
    bool reachable = false;
};

std::vector<SeenLabel> LabelsInView();
std::vector<SeenButton> ButtonsInView();
