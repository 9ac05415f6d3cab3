#pragma once

#include <string>

#include "bake/pictures/Sheet.h"

namespace bake {

// The sheet's first clip as the bytes of an opaque GIF that loops, at twice its size.
// Throws when the frames differ in size or need more than 256 colours.
std::string AnimatedGif(const Sheet& sheet);

}  // namespace bake
