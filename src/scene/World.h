#pragma once

#include <string>

#include "game/gameplay/UNIT.h"
#include "platform/Scene.h"

class SpriteAnimator;

inline constexpr float kFloorY = UNIT::TRACK_FLOOR_Y;

// Sorting orders on the track. Places stay below the underline; runners come in from -19, bags stand three
// behind their fighter.
inline constexpr int kOrderUnderline = -25;
inline constexpr int kOrderOpponent = 40;
inline constexpr int kOrderMarker = 58;  // before the bags, as the next one may take the same slot
inline constexpr int kOrderFighter = 60;

// Bags, coins, dust, hit effects, auras and the props that fighters drop. Register them before building the world.
void RegisterWorldTemplates();

// A sprite that plays the clip whenever it is shown.
SpriteAnimator& AddAnimation(Node& node, std::string_view sheet, std::string clip, int order);

// The path of both its template and its sheet.
std::string HitEffectPath(int hit_index);

// The play controller with its two players, the hit-effect pool and the holder of the place.
void BuildWorld(Node& root);
