#pragma once

#include "game/collection/CollectionCell.h"

class Style_Dummy_Aura;

// An aura's cell in the Collection. It shows a price, but auras are not on sale.
class UI_Dummy_Aura : public CollectionCell {
public:
    void setDummyOrderIndex(int INDEX);
    void ShowPrice();  // in the currency of the current language
    void setAvailable(bool B) { SetOwned(B); }
    void setSelectThisAura();
    void pressBuyButton();
    void SetMarked(bool marked) override;

    Handle<Style_Dummy_Aura> styleDummyAura;
};
