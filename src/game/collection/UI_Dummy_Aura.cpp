/*
 * Ties an aura's cell to its price, its selection circle and the interface calls that select or
 * buy the aura at its place.
 */
#include "game/collection/UI_Dummy_Aura.h"

#include "game/collection/Style_Dummy_Aura.h"
#include "game/data/DB_Aura.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

void UI_Dummy_Aura::SetMarked(bool marked) { styleDummyAura->setSelectCircle(marked); }

void UI_Dummy_Aura::setDummyOrderIndex(int INDEX) {
    TakePlace(INDEX, DB_Aura::arAuraIndex.size());
    ShowPrice();
}

void UI_Dummy_Aura::ShowPrice() {
    // Uses at(), so a place outside the table's six entries throws instead of reading past its
    // end.
    Label_Dummy_Price->SetText(TD::GetPriceString(DB_Aura::arAuraPrice.at(DUMMY_ORDER_INDEX)));
}

void UI_Dummy_Aura::setSelectThisAura() {
    if (available) Ui().UI_Style_Set_Select_Aura(DUMMY_ORDER_INDEX);
}

void UI_Dummy_Aura::pressBuyButton() { Ui().DO_Style_Buy_Aura(DUMMY_ORDER_INDEX); }
