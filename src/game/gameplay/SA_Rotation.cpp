/*
 * Turns the node by speed times frame time and wraps each angle, so 350 + 20 becomes 10.
 */
#include "game/gameplay/SA_Rotation.h"

#include <cmath>

#include "game/frame/GControl.h"

void SA_Rotation::OnFrame() {
    Vec3& rotation = GetNode().rotation;
    const Vec3 turned = rotation + Vec3{speed_x, speed_y, speed_z} * GControl::deltaTime();
    rotation = {std::fmod(turned.x, 360.0f), std::fmod(turned.y, 360.0f), std::fmod(turned.z, 360.0f)};
}
