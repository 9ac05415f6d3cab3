#pragma once

#include "game/collection/ItemPreview.h"

// Only carries the selection marker: a place's cell shows the picture itself.
class Style_Dummy_Place : public ItemPreview {
public:
    void setPlaceType(int /*ORDER*/, int TYPE) {
        SetActive(true);
        HIT_ARRAY_IDNEX = TYPE;
    }
    void setSelectCircle(bool B) { Object_Select_Circle->SetActive(B); }

    int HIT_ARRAY_IDNEX = 0;  // the place's index
};
