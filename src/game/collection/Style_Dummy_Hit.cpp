#include "game/collection/Style_Dummy_Hit.h"

#include "game/frame/GControl.h"
#include "game/gameplay/SC_EffectController.h"

void Style_Dummy_Hit::setHitType(int /*ORDER*/, int TYPE) {
    SetActive(true);
    HIT_ARRAY_IDNEX = TYPE;
}

void Style_Dummy_Hit::OnFrame() {
    fDelay += GControl::deltaTime();
    if (fDelay < fDelayMax) return;
    fDelay -= fDelayMax;
    if (!IsInView()) return;
    const Vec3 spot = GetNode().WorldPosition() + Vec3{0, kBurstHeight, 0};
    SC_EffectController::ins()->ShowHitEffect_Full(UNIT::PLAYER_ME, HIT_ARRAY_IDNEX, UNIT::SIDE::LEFT, spot, {1, 1, 1});
}
