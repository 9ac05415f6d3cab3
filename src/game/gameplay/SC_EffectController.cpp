/*
 * Remembers a hit index for each player and places a pooled effect where a punch lands.
 * GenerateHitEffect looks the index up and passes it to ShowHitEffect_Full, which can also be
 * called directly with an index of its own.
 */
#include "game/gameplay/SC_EffectController.h"

#include "game/data/Catalog.h"
#include "game/gameplay/SC_ParticleSystemSupport.h"

namespace {

// This device's effects cover everything on the track; the opponent's only its own fighter.
constexpr std::array kSortingOrders = {200, 41};

bool IsPlayer(int order) { return order == UNIT::PLAYER_ME || order == UNIT::PLAYER_PVP_ENEMYI; }

}  // namespace

SC_EffectController* SC_EffectController::ins() {
    return Singleton<SC_EffectController>::FindOrCreate("SC_EffectController");
}

void SC_EffectController::SetHitEffectType(int PLAYER_ORDER, int TYPE) {
    if (IsPlayer(PLAYER_ORDER)) arHit_Effect_Type[PLAYER_ORDER - 1] = TYPE;
}

Node* SC_EffectController::GenerateHitEffect(int PLAYER_ORDER, UNIT::SIDE SIDE, Vec3 POS, Vec3 SCALE) {
    // An order that is neither player's leaves player_index alone, so the effect of the last known
    // puncher is shown.
    if (IsPlayer(PLAYER_ORDER)) player_index = PLAYER_ORDER - 1;
    return ShowHitEffect_Full(PLAYER_ORDER, arHit_Effect_Type[player_index], SIDE, POS, SCALE);
}

Node* SC_EffectController::ShowHitEffect_Full(int PLAYER_ORDER, int ARRAY_INDEX, UNIT::SIDE SIDE, Vec3 POS,
                                              Vec3 SCALE) {
    const int index = Catalog::IndexOrFirst(ARRAY_INDEX, std::ssize(AR_HIT_EFFECTS_GAMEOBJECT));
    Node* effect = AR_HIT_EFFECTS_GAMEOBJECT.at(index).Next(GetNode());
    // The pool may have nothing to give, so callers must expect null.
    if (!effect) return nullptr;
    if (IsPlayer(PLAYER_ORDER))
        effect->Get<SC_ParticleSystemSupport>()->SetSortingOrder(kSortingOrders[PLAYER_ORDER - 1]);
    effect->SetWorldPosition(POS);
    // Set whole before x is negated, so an earlier flip of the same node does not carry over.
    effect->scale = SCALE;
    if (SIDE != UNIT::SIDE::LEFT) effect->scale.x = -SCALE.x;
    return effect;
}
