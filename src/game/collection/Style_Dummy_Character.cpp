#include "game/collection/Style_Dummy_Character.h"

#include "game/frame/GControl.h"
#include "platform/Random.h"
#include "platform/Sprites.h"

void Style_Dummy_Character::OnFrame() { Advance(GControl::deltaTime()); }

// Grey goes for the character's whole sheet: whoever else shows a character that is not owned colours it meanwhile.
void Style_Dummy_Character::ShowAsOwned(bool owned) {
    if (_animator->library) _animator->library->all_grey = !owned;
    _sprite->color = owned ? kWhite : kNotOwnedTint;
}

void Style_Dummy_Character::Set_Character_Side_Left() {
    _side = UNIT::SIDE::LEFT;
    GetNode().scale.x = std::abs(GetNode().scale.x);
}

void Style_Dummy_Character::Set_Character_Side_Right() {
    _side = UNIT::SIDE::RIGHT;
    GetNode().scale.x = -std::abs(GetNode().scale.x);
}

void Style_Dummy_Character::ChooseSide() {
    if (!isSIdeRandom) return;
    Random::Float(0, 1) < 0.5f ? Set_Character_Side_Left() : Set_Character_Side_Right();
}
