/*
 * Looks auras up by id: the id's position in arAuraIndex picks the row that gives the emitter's
 * kind and path.
 */
#include "game/data/DB_Aura.h"

#include <algorithm>

namespace {

struct Row {
    int kind;
    const char* emitter;
};

constexpr Row kAuras[] = {
    {0, ""},
    {1, "1_SpriteParticle_Effect_Pixel_Fire"},
    {2, "2_SpriteParticle_Effect_AfterImage_BlueAir"},
    {3, "3_SpriteParticle_Effect_Glare_Blue"},
    {3, "4_SpriteParticle_Effect_Glare_Blue_Super"},
    {3, "5_SpriteParticle_Effect_Light_Fire"},
};
// Rows and ids are paired by position, so the two tables have to grow together.
static_assert(std::size(kAuras) == DB_Aura::arAuraIndex.size());

}  // namespace

int DB_Aura::getAuraOrderIndex(int aura_id) {
    const auto found = std::ranges::find(arAuraIndex, aura_id);
    // Id 3001 gives 2; an unknown id gives 0, just as 1001 does.
    return found == arAuraIndex.end() ? 0 : static_cast<int>(found - arAuraIndex.begin());
}

DB_Aura::AuraData DB_Aura::getAuraData(int aura_id) {
    const Row& row = kAuras[getAuraOrderIndex(aura_id)];
    return {row.kind, std::string(PATH_SPRITE_PARTICLE) + row.emitter};
}
