/*
 * Runs a character's cell: ownership decides whether the figure is drawn in colour or grey and
 * whether a press selects it, while the select sound is asked for either way.
 */
#include "game/collection/UI_Dummy_Character.h"

#include "game/collection/ItemKind.h"
#include "game/collection/Style_Dummy_Character.h"
#include "game/data/DB_Character.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

UI_Dummy_Character::UI_Dummy_Character() : PricedCell(ItemKind::kCharacter) {}

void UI_Dummy_Character::SetMarked(bool marked) { styleDummyCharacter->SetSelectCircle(marked); }

void UI_Dummy_Character::SetCharacterName(const std::string& NAME) { Label_Character_Name->SetText(NAME); }

void UI_Dummy_Character::SetAvailable(bool B) {
    SetOwned(B);
    B ? styleDummyCharacter->SetShader_Color() : styleDummyCharacter->SetShader_Gray();
}

void UI_Dummy_Character::SetSelectThisCharacter_Do(bool SHOW_TOAST) {
    if (available) {
        Ui().UI_Style_Set_Select_Character(DUMMY_ORDER_INDEX);
        NoteSelection(SHOW_TOAST);
    }
    // Stands outside the ownership check, so a press on a locked character gets here too. Only
    // fighter 29 is given a SOUND_SELECT in GiveSounds.
    PlaySelectSound(DB_Character::GetCharacterData(Item()).SOUND_SELECT);
}
