#pragma once

#include <filesystem>

#include "bake/audio/Samples.h"

namespace bake::audio {

// A sound effect from its recipe file.
Samples RenderRecipe(const std::filesystem::path& file);

}  // namespace bake::audio
