#pragma once

#include "game/collection/FighterPreview.h"

// The preview in an aura's cell: the player's own character, without the aura.
class Style_Dummy_Aura : public FighterPreview {
public:
    void setAuraType(int ORDER, int /*TYPE*/) { resetAuraType_Character(ORDER); }
    void resetAuraType_Character(int ORDER);

    void OnFrame() override;
};
