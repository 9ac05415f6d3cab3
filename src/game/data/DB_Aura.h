#pragma once

#include <array>
#include <string>

// The catalog of auras. They go by id, not by index; the first id, like any unknown one, means no aura.
class DB_Aura {
public:
    struct AuraData {
        int indexPosForArray = 0;  // The kind of emitter: 0 none, 1 pixel fire, 2 after-image, 3 glare or light.
        std::string SPRITE_PARTICLE_PREFAB_NAME;
    };

    static int getAuraOrderIndex(int aura_id);
    static AuraData getAuraData(int aura_id);

    static constexpr std::array<int, 6> arAuraIndex = {1001, 2001, 3001, 4001, 5001, 6001};
    static constexpr std::array<int, 6> arAuraPrice = {1, 1, 1, 1, 1, 1};  // Price tiers.

private:
    static constexpr const char* PATH_SPRITE_PARTICLE = "SpriteParticle_Effect/";
};
