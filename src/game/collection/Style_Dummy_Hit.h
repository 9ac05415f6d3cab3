#pragma once

#include "game/collection/ItemPreview.h"

// The spot in a hit effect's cell where that effect bursts once a second.
class Style_Dummy_Hit : public ItemPreview {
public:
    static constexpr float kBurstHeight = 60;
    static constexpr float fDelayMax = 1;

    void setHitType(int ORDER, int TYPE);

    void OnFrame() override;

    int HIT_ARRAY_IDNEX = 0;
    float fDelay = 0;
};
