#pragma once

#include "game/gameplay/UNIT.h"
#include "platform/Scene.h"

class RigidBody;

// The push and spin of a prop that a fighter drops at its death.
class SC_CharActionObject : public Component {
public:
    Handle<RigidBody> rigidThis;
    bool isTextForce = false;  // for trying values out: pushes once, as from the left
    bool Random_Start_Rotation = true;
    float Min_RotationZ = 0;
    float Max_RotationZ = 360;
    float fAddForceX = 0;
    float fAddForceY = 0;
    float fAddForceAngleX = 0;
    float fAddForceAngleY = 0;
    float fAddForceAngleZ = 0;
    int AddForceCnt = 1;  // frames that add the torque once more
    bool Start_Add_Force_Angle = false;
    float angDrag = 1;
    float maxAngVel = 20;

    void addForeceActionObject(UNIT::SIDE from);

    void OnStart() override;
    void OnFrame() override;

private:
    void AddTorque();
    float Mirrored(float value) const { return side == UNIT::SIDE::LEFT ? -value : value; }

    UNIT::SIDE side = UNIT::SIDE::LEFT;
};
