/*
 * Declares a priced cell that adds a bag's figure and name label, and can be selected with or
 * without a toast.
 */
#pragma once

#include "game/collection/PricedCell.h"

class Style_Dummy_Sandbag;

// A punching bag's cell in the Collection.
class UI_Dummy_Sandbag : public PricedCell {
public:
    UI_Dummy_Sandbag();

    void SetSandbagName(const std::string& NAME);
    void SetAvailable(bool B);
    void SetSelectThisSandbag() { SetSelectThisSandbag_Do(true); }
    // SHOW_TOAST matters only for an available bag, as it is just handed to NoteSelection.
    void SetSelectThisSandbag_Do(bool SHOW_TOAST);
    void SetMarked(bool marked) override;

    Handle<Style_Dummy_Sandbag> styleDummySandbag;
    Handle<LabelWidget> Label_Sandbag_Name;
};
