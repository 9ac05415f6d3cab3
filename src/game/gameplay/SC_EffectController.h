#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/gameplay/UNIT.h"
#include "platform/Scene.h"

class SC_ParticleSystemSupport;

// Shows hit effects, from a small pool for each, in plays and in the menus' previews.
class SC_EffectController : public Component {
public:
    std::vector<std::string> AR_HIT_EFFECTS_GAMEOBJECT;  // template paths by hit index
    std::array<int, 2> arHit_Effect_Type{};              // the hit index of each player

    static SC_EffectController* ins();

    void SetHitEffectType(int PLAYER_ORDER, int TYPE);
    void GenerateHitEffect(int PLAYER_ORDER, UNIT::SIDE SIDE, Vec3 POS, Vec3 SCALE = {1, 1, 1});
    void ShowHitEffect_Full(int PLAYER_ORDER, int ARRAY_INDEX, UNIT::SIDE SIDE, Vec3 POS, Vec3 SCALE);

private:
    struct Pool {
        std::vector<Handle<SC_ParticleSystemSupport>> instances;
        size_t next = 0;
    };

    int KnownIndex(int hit_index) const;
    Pool& PoolOf(int hit_index);

    std::vector<Pool> pools;
    int player_index = 0;  // of the last punch
};
