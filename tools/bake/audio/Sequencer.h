#pragma once

#include <filesystem>

#include "bake/audio/Samples.h"

namespace bake::audio {

// One turn of a music loop from its score file.
Samples RenderScore(const std::filesystem::path& file);

}  // namespace bake::audio
