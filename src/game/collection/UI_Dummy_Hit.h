/*
 * Declares a priced cell that shows a hit effect with its name and can be selected with or without
 * a toast.
 */
#pragma once

#include "game/collection/PricedCell.h"

class Style_Dummy_Hit;

// A hit effect's cell in the Collection.
class UI_Dummy_Hit : public PricedCell {
public:
    UI_Dummy_Hit();

    void SetHitName(const std::string& NAME);
    void SetAvailable(bool B);
    void SetSelectThisHit() { SetSelectThisHit_Do(true); }
    // Does nothing while the cell is not available.
    void SetSelectThisHit_Do(bool SHOW_TOAST);
    void SetMarked(bool marked) override;

    Handle<Style_Dummy_Hit> styleDummyHit;
    Handle<LabelWidget> Label_Hit_Name;
};
