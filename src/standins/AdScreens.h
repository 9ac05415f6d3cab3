#pragma once

// What the house ads look like. `promotion` counts round the maker's other games.

#include "platform/Scene.h"

void BuildBanner(Node& layer, size_t promotion);
void BuildInterstitial(Node& layer, size_t promotion, Action close);
void BuildVideo(Node& layer, Action on_watched, Action close);
