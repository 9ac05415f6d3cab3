#pragma once

#include "game/collection/FighterPreview.h"

class Sprite;

// The preview of a character: in its cell of the Collection, or alone on some other screen.
class Style_Dummy_Character : public FighterPreview {
public:
    void SetCharacterType(int ORDER, int INDEX) { Load(ORDER, INDEX); }
    void SetRandomSide(bool B) { isSIdeRandom = B; }
    void SetShader_Color() { ShowAsOwned(true); }
    void SetShader_Gray() { ShowAsOwned(false); }
    void SetSelectCircle(bool B) { Object_Select_Circle->SetActive(B); }
    void Set_Character_Side_Left();
    void Set_Character_Side_Right();

    void OnFrame() override;

    Handle<Sprite> _sprite;
    bool isSIdeRandom = false;  // it turns to a random side before each step

private:
    void ChooseSide() override;
    void ShowAsOwned(bool owned);
};
