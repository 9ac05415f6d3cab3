#pragma once

#include "platform/Layout.h"

class FighterPreview;
class Style_Dummy_Character;

// A fighter for a screen that is laid out in design pixels. SetCharacterType says who it is.
// It takes the sorting orders from `order` - 1 (its shadow) to `order` + 1 (its hit effect).
Style_Dummy_Character& LoneFighter(Parent parent, Vec2 feet, int order, float scale = 1);

// Gives a preview its body, shadow and dash, with their feet on `stand`.
void AddFighterLayers(FighterPreview& preview, Node& stand, int order);
