#include "game/champs/PvP_Champs.h"

PvP_Champs* PvP_Champs::Ins() { return Singleton<PvP_Champs>::FindOrCreate("PvP_Champs"); }

void PvP_Champs::SendPacket_FirstSandbagPos(int) {
    // UNBUILT
}

void PvP_Champs::SendPacket_ActionAttack(int, float) {
    // UNBUILT
}

void PvP_Champs::SendPacket_ActionMove(int, float) {
    // UNBUILT
}

void PvP_Champs::SendPacket_HP(float) {
    // UNBUILT
}

void PvP_Champs::SendPacket_IamDead() {
    // UNBUILT
}
