/*
 * Runs a hit effect's cell, where ownership goes to the base cell and then gates selection.
 */
#include "game/collection/UI_Dummy_Hit.h"

#include "game/collection/ItemKind.h"
#include "game/collection/Style_Dummy_Hit.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

UI_Dummy_Hit::UI_Dummy_Hit() : PricedCell(ItemKind::kHit) {}

void UI_Dummy_Hit::SetMarked(bool marked) { styleDummyHit->setSelectCircle(marked); }

void UI_Dummy_Hit::SetHitName(const std::string& NAME) { Label_Hit_Name->SetText(NAME); }

void UI_Dummy_Hit::SetAvailable(bool B) { SetOwned(B); }

void UI_Dummy_Hit::SetSelectThisHit_Do(bool SHOW_TOAST) {
    // A locked effect leaves the selection unchanged and, unlike a character's cell, asks for no
    // sound here.
    if (!available) return;
    Ui().UI_Style_Set_Select_Hit(DUMMY_ORDER_INDEX);
    NoteSelection(SHOW_TOAST);
}
