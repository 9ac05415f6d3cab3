#pragma once

#include <span>

#include "bake/audio/Layer.h"
#include "bake/audio/Samples.h"

namespace bake::audio {

constexpr int kConcertA = 69;

// Plays a stack of layers. The key and the length serve those layers that set none of their own.
Samples Synthesise(std::span<const Layer> layers, int key, double length);

}  // namespace bake::audio
