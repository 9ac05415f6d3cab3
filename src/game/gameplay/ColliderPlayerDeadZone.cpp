/*
 * Kills the fighter when a bag touches it, first turning it to the side opposite the bag's mSide;
 * other colliders are ignored.
 */
#include "game/gameplay/ColliderPlayerDeadZone.h"

#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_Sandbag.h"

void ColliderPlayerDeadZone::Init(SC_Player* SP) { scPlayer = SP; }

void ColliderPlayerDeadZone::OnTriggerEnter(Collider& other) {
    const SC_Sandbag* bag = SC_Sandbag::Of(other);
    if (!bag) return;
    scPlayer->Face(bag->mSide == UNIT::SIDE::LEFT ? UNIT::SIDE::RIGHT : UNIT::SIDE::LEFT);
    scPlayer->Die(SC_Player::DIE_TYPE_ASSULT_CRASH_SANDBAG);
}
