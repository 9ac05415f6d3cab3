/*
 * Shows the player's current character in an aura's cell and animates it on UI time.
 */
#include "game/collection/Style_Dummy_Aura.h"

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/GControl.h"

void Style_Dummy_Aura::resetAuraType_Character(int ORDER) {
    Load(ORDER, DB_PlayerGameData::Ins()->getCurrentCharacter_Index());
}

void Style_Dummy_Aura::OnFrame() { Advance(GControl::deltaTime_UI()); }
