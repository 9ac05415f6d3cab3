/*
 * Pushes and spins a rigid body, with the sideways force and the z torque negated for LEFT. After
 * the first torque, OnFrame adds it again for AddForceCnt frames, which count down from the
 * object's first frame whether or not it has been pushed.
 */
#include "game/gameplay/SC_CharActionObject.h"

#include <utility>

#include "platform/Physics.h"
#include "platform/Random.h"

void SC_CharActionObject::addForeceActionObject(UNIT::SIDE from) {
    side = from;
    rigidThis->AddForce({Mirrored(fAddForceX), fAddForceY, 0});
    AddTorque();
}

void SC_CharActionObject::OnStart() {
    if (Random_Start_Rotation) GetNode().rotation = {0, 0, Random::Float(Min_RotationZ, Max_RotationZ)};
    if (!Start_Add_Force_Angle) return;
    rigidThis->angular_drag = angDrag;
    rigidThis->max_angular_velocity = maxAngVel;
}

void SC_CharActionObject::OnFrame() {
    // The exchange clears the flag, so setting it once pushes once.
    if (std::exchange(isTextForce, false)) addForeceActionObject(UNIT::SIDE::LEFT);
    if (AddForceCnt <= 0) return;
    --AddForceCnt;
    AddTorque();
}

void SC_CharActionObject::AddTorque() {
    rigidThis->AddTorque({fAddForceAngleX, fAddForceAngleY, Mirrored(fAddForceAngleZ)});
}
