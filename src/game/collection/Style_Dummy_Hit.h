#pragma once

#include "game/collection/ItemPreview.h"

// The spot in a hit effect's cell where that effect bursts once a second.
class Style_Dummy_Hit : public ItemPreview {
public:
    static constexpr float kBurstHeight = 60;  // world units above the preview, which follows its cell low in the row
    static constexpr float fDelayMax = 1;

    void setHitType(int ORDER, int TYPE);
    void setSelectCircle(bool B) { Object_Select_Circle->SetActive(B); }

    void OnFrame() override;

    int HIT_ARRAY_IDNEX = 0;
    float fDelay = 0;

private:
    void OnAnimate() override;
    void OnHide() override;
    Vec3 BurstSpot() const { return GetNode().WorldPosition() + Vec3{0, kBurstHeight, 0}; }

    Handle<Node> burst_;  // lent by the effect pool, so it neither scrolls nor hides with the row by itself
};
