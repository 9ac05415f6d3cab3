/*
 * Runs a place's cell: ownership sets the icon's tint, and a press reaches the interface whether
 * or not the place is owned.
 */
#include "game/collection/UI_Dummy_Place.h"

#include "game/collection/ItemKind.h"
#include "game/collection/Style_Dummy_Place.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

UI_Dummy_Place::UI_Dummy_Place() : PricedCell(ItemKind::kPlace) {}

void UI_Dummy_Place::SetMarked(bool marked) { styleDummyPlace->setSelectCircle(marked); }

void UI_Dummy_Place::SetPlaceName(const std::string& NAME) { Label_Place_Name->SetText(NAME); }

void UI_Dummy_Place::SetAvailable(bool B) {
    SetOwned(B);
    Sprite_Place_Icon->grey = !B;
    Sprite_Place_Icon->color = B ? kWhite : ItemPreview::kNotOwnedTint;
}

void UI_Dummy_Place::SetSelectThisPlace_Do(bool SHOW_TOAST) {
    // Called for locked places too, so ownership is passed along; only an owned place goes on to
    // NoteSelection.
    Ui().UI_Style_Set_Select_Place(DUMMY_ORDER_INDEX, available);
    if (available) NoteSelection(SHOW_TOAST);
}
