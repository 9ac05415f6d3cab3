/*
 * Repeats a hit effect while its cell is in view, and moves the borrowed burst along with the
 * scrolling row.
 */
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
    // Keeps the remainder: at 1.02 the next wait starts from 0.02, so the rhythm does not drift.
    fDelay -= fDelayMax;
    if (!IsInView()) return;
    burst_ = SC_EffectController::ins()->ShowHitEffect_Full(UNIT::PLAYER_ME, HIT_ARRAY_IDNEX, UNIT::SIDE::LEFT,
                                                            BurstSpot(), {1, 1, 1});
}

void Style_Dummy_Hit::OnAnimate() {
    ItemPreview::OnAnimate();
    if (burst_) burst_->SetWorldPosition(BurstSpot());
}

void Style_Dummy_Hit::OnHide() {
    // Hidden and let go rather than destroyed, because the node belongs to the pool.
    if (burst_) burst_->SetActive(false);
    burst_ = nullptr;
}
