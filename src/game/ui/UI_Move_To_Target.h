#pragma once

#include "game/gameplay/UNIT.h"
#include "platform/Math.h"
#include "platform/Scene.h"

// Slides a panel along one axis, by a share of the remaining way each frame.
class UI_Move_To_Target : public Component {
public:
    static constexpr float ERROR_RANGE = 10;
    static constexpr float SPD = 0.15f;

    void Move_To_Target(Vec3 TARGET, UNIT::WHERE kind = UNIT::WHERE::NEUTRAL);
    void setWhenOut_ActiveFalse(bool B);

    void OnWake() override;
    void OnFrame() override;

    bool isWhenOut_ActiveFalse = false;
    UNIT::WHERE where = UNIT::WHERE::NEUTRAL;
    bool isMove = false;
    UNIT::DIRECTION direction = UNIT::DIRECTION::NEUTRAL;
    Vec3 TARGET_POS{1, 1, 1};
    Vec3 imsiPos{0, 0, 0};

private:
    void Step();
};
