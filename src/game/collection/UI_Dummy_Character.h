/*
 * Declares a priced cell that adds a figure and a name label, and can be selected with or without
 * a toast.
 */
#pragma once

#include "game/collection/PricedCell.h"

class Style_Dummy_Character;

// A character's cell in the Collection.
class UI_Dummy_Character : public PricedCell {
public:
    UI_Dummy_Character();

    void SetCharacterName(const std::string& NAME);
    void SetAvailable(bool B);
    void SetSelectThisCharacter() { SetSelectThisCharacter_Do(true); }
    // SHOW_TOAST matters only for an available character, as it is just handed to NoteSelection.
    void SetSelectThisCharacter_Do(bool SHOW_TOAST);
    void SetMarked(bool marked) override;

    Handle<Style_Dummy_Character> styleDummyCharacter;
    Handle<LabelWidget> Label_Character_Name;
};
