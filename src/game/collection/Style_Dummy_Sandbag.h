#pragma once

#include "game/collection/ItemPreview.h"

class Sprite;
class SpriteAnimator;

// The preview of a punching bag.
class Style_Dummy_Sandbag : public ItemPreview {
public:
    void SetSandbagType(int ORDER, int TYPE);
    void SetSelectCircle(bool B) { Object_Select_Circle->SetActive(B); }
    void SetShader_Color() { ShowAsOwned(true); }
    void SetShader_Gray() { ShowAsOwned(false); }

    void OnFrame() override;

    Handle<Sprite> _sprite;
    Handle<SpriteAnimator> _animator;
    int iType = -1;
    // Requests for a look, served in the next frame.
    bool isChangeColor = false;
    bool isChangeGray = false;

private:
    void ShowAsOwned(bool owned);
    void Restart();
};
