#pragma once

#include <vector>

#include "game/gameplay/UNIT.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class SC_Player;

// The reach of an assault punch on one side. It is open for one physics step: the nearest runner in it is struck,
// and with none there the fighter dies.
class ColliderAttackZone : public Component {
public:
    UNIT::SIDE _side = UNIT::SIDE::LEFT;

    void Init(SC_Player* SP);
    void Attack();

    void OnTriggerEnter(Collider& other) override;

private:
    Routine CheckAttackSandbag();
    Node& NearestBag() const;
    void Strike(Node& objThisTarget);

    Handle<SC_Player> scPlayer;
    std::vector<Handle<Node>> listSandbags;
};
