#include "game/gameplay/SC_PassionCoin.h"

#include "game/gameplay/UNIT.h"

void SC_PassionCoin::Generate(int /*TYPE*/, int /*HP*/, int POSITION) {
    constexpr float kHeight = -36;  // world units: some 20 above the floor, so that a fighter who steps there meets it
    SetActive(true);
    GetNode().rotation = {};
    GetNode().position = {UNIT::OBJECT_POSITIONS.at(POSITION), kHeight, 0};
}

void SC_PassionCoin::Gained() { SetActive(false); }
