#pragma once

#include <array>
#include <vector>

#include "game/gameplay/UNIT.h"
#include "platform/Scene.h"
#include "platform/Templates.h"

// Shows hit effects in plays and in the menus' previews. They are drawn for a punch to the left.
class SC_EffectController : public Component {
public:
    std::vector<TemplatePool> AR_HIT_EFFECTS_GAMEOBJECT;  // by hit index; set in the scene
    std::array<int, 2> arHit_Effect_Type{};               // the hit index of each player

    static SC_EffectController* ins();

    void SetHitEffectType(int PLAYER_ORDER, int TYPE);
    Node* GenerateHitEffect(int PLAYER_ORDER, UNIT::SIDE SIDE, Vec3 POS, Vec3 SCALE = {1, 1, 1});
    // An unknown index shows the first effect.
    Node* ShowHitEffect_Full(int PLAYER_ORDER, int ARRAY_INDEX, UNIT::SIDE SIDE, Vec3 POS, Vec3 SCALE);

private:
    int player_index = 0;  // of the last punch
};
