#pragma once

#include "platform/Scene.h"

// The live match against another device.
class PvP_Champs : public Component {
public:
    static PvP_Champs* Ins();

    void SendPacket_FirstSandbagPos(int FIRST_SANDBAG_POS);
    void SendPacket_ActionAttack(int SANDBAG_POS_NEXT, float PASSION_HP);
    void SendPacket_ActionMove(int SANDBAG_POS_NEXT, float PASSION_HP);
    void SendPacket_HP(float HP);
    void SendPacket_IamDead();
};
