/*
 * Builds a punching bag's preview from its data and shows it in full colour or greyed. The setters
 * change the look at once, while the request flags wait for the next frame and also restart the
 * animation.
 */
#include "game/collection/Style_Dummy_Sandbag.h"

#include "game/data/DB_Sandbag.h"
#include "platform/Sprites.h"

void Style_Dummy_Sandbag::SetSandbagType(int /*ORDER*/, int TYPE) {
    SetActive(true);
    iType = TYPE;
    const DB_Sandbag::SandbagData bag = DB_Sandbag::GetSandbagData(TYPE);
    _sprite->GetNode().position.y = bag.posY;
    _sprite->flip_x = bag.side == UNIT::SIDE::RIGHT;
    _animator->library = Assets::LoadLibrary(bag.SANDBAG_ANIM_NAME);
    // Comes after the library is assigned, so that the new bag's animation plays.
    Restart();
}

void Style_Dummy_Sandbag::OnFrame() {
    if (!isChangeColor && !isChangeGray) return;
    // If both requests are set, grey wins.
    ShowAsOwned(!isChangeGray);
    isChangeColor = isChangeGray = false;
    Restart();
}

void Style_Dummy_Sandbag::ShowAsOwned(bool owned) {
    _sprite->grey = !owned;
    _sprite->color = owned ? kWhite : kNotOwnedTint;
}

void Style_Dummy_Sandbag::Restart() { _animator->PlayFromFrame(DB_Sandbag::ANIMATION_NAME_ACTION_1, 0); }
