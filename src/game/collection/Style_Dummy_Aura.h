#pragma once

#include "game/collection/FighterPreview.h"

// The preview in an aura's cell: the player's own character, without the aura.
class Style_Dummy_Aura : public FighterPreview {
public:
    void setAuraType(int ORDER, int /*TYPE*/) { resetAuraType_Character(ORDER); }
    void resetAuraType_Character(int ORDER);
    void setSelectCircle(bool B) { Object_Select_Circle->SetActive(B); }
    void animationPlay(const std::string& ANIM_NAME) { AnimationPlay(ANIM_NAME); }
    void animationPlayFromFrame(const std::string& ANIM_NAME, int FRAME) { AnimationPlayFromFrame(ANIM_NAME, FRAME); }
    void animationStop() { AnimationStop(); }

    void OnFrame() override;
};
