#pragma once

#include <string>

#include "platform/Layout.h"

// The left (-1) or right (1) edge of the handheld that frames the game. `edition` is "free" or "paid". It begins
// hidden.
ImageWidget& FrameSide(Parent parent, const std::string& edition, int side);
