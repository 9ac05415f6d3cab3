/*
 * Attack switches the zone on and starts a check on the fighter; OnTriggerEnter gathers bags while
 * that check waits, and the check then settles the punch, empties the list and closes the zone.
 * Init must come first.
 */
#include "game/gameplay/ColliderAttackZone.h"

#include <algorithm>

#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"

void ColliderAttackZone::Init(SC_Player* SP) { scPlayer = SP; }

void ColliderAttackZone::Attack() {
    SetActive(true);
    // On the fighter, because a second punch's check must outlive the closing of the zone by the first.
    scPlayer->StartRoutine(CheckAttackSandbag());
}

void ColliderAttackZone::OnTriggerEnter(Collider& other) {
    if (SC_Sandbag* bag = SC_Sandbag::Of(other)) listSandbags.emplace_back(*bag);
}

Routine ColliderAttackZone::CheckAttackSandbag() {
    // Bags are reported during the physics step; without this wait the list would still be empty.
    co_await PhysicsStep();
    if (listSandbags.empty()) {
        scPlayer->Die(SC_Player::DIE_TYPE_ASSULT_ATTACK_MISS);
    } else if (!scPlayer->isDie) {
        Strike(NearestBag());
    }
    listSandbags.clear();
    SetActive(false);
}

Node& ColliderAttackZone::NearestBag() const {
    const float outwards = _side == UNIT::SIDE::LEFT ? -1 : 1;
    // Needs a filled list. On the left, bags at -1 and -3 compare as 1 and 3, so -1 wins.
    return *std::ranges::min(listSandbags, {}, [outwards](Node* bag) { return bag->position.x * outwards; });
}

void ColliderAttackZone::Strike(Node& objThisTarget) {
    scPlayer->AddHits(1);
    scPlayer->playerController->CheckModeAssult_Leveling(scPlayer->iHit);
    scPlayer->Generate_Effect(_side, true);
    objThisTarget.Get<SC_Sandbag>()->Hit(4, _side);
}
