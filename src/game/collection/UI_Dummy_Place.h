#pragma once

#include "game/collection/PricedCell.h"

class Style_Dummy_Place;

// A place's cell in the Collection. A place that is not owned can still be tried out behind the menu.
class UI_Dummy_Place : public PricedCell {
public:
    UI_Dummy_Place();

    void SetPlaceName(const std::string& NAME);
    void SetAvailable(bool B);
    void SetSelectThisPlace() { SetSelectThisPlace_Do(true); }
    void SetSelectThisPlace_Do(bool SHOW_TOAST);
    void SetMarked(bool marked) override;

    Handle<Style_Dummy_Place> styleDummyPlace;
    Handle<LabelWidget> Label_Place_Name;
    Handle<ImageWidget> Sprite_Place_Icon;
};
