#pragma once

#include <string>

#include "platform/Scene.h"

// The scale under the UI root of those overlays that are not laid out for scale 1.
inline constexpr float kLargeOverlayScale = 36.7f;

// Lays a tutorial overlay over the menus. It ends itself.
Node& OpenOverlay(const std::string& template_name, Vec2 scale = {1, 1});
