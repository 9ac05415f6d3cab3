#include "game/gameplay/SC_PassionCoin.h"

#include "game/gameplay/UNIT.h"

void SC_PassionCoin::Generate(int /*TYPE*/, int /*HP*/, int POSITION) {
    constexpr float kHeight = -36;
    SetActive(true);
    GetNode().rotation = {};
    GetNode().position = {UNIT::OBJECT_POSITIONS.at(POSITION), kHeight, 0};
}

void SC_PassionCoin::Gained() { SetActive(false); }
