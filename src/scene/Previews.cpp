/*
 * Assembles a fighter from three sprite layers on child nodes and stores their animators in the
 * preview.
 */
#include "scene/Previews.h"

#include "game/collection/Style_Dummy_Character.h"
#include "platform/Sprites.h"

void AddFighterLayers(FighterPreview& preview, Node& stand, int order) {
    const auto layer = [&](std::string name, int layer_order) -> SpriteAnimator& {
        Node& node = stand.Child(std::move(name));
        node.Add<Sprite>().sorting_order = layer_order;
        return node.Add<SpriteAnimator>();
    };
    preview._animator_shadow = layer("shadow", order - 1);
    preview._animator_dash = layer("dash", order - 1);
    preview._animator = layer("body", order);
}

Style_Dummy_Character& LoneFighter(Parent parent, Vec2 feet, int order, float scale) {
    // The parent is laid out in design pixels, so the scale is divided by kWorldUnitsPerPixel to
    // suit a fighter measured in world units.
    auto& fighter =
        Group(parent, "fighter", {.at = feet, .scale = scale / kWorldUnitsPerPixel}).Add<Style_Dummy_Character>();
    AddFighterLayers(fighter, fighter.GetNode(), order);
    // Must follow AddFighterLayers, which creates the body animator read here.
    fighter._sprite = fighter._animator->GetSprite();
    return fighter;
}
