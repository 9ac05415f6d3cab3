#include "game/gameplay/CameraLookAt.h"

#include <cmath>

#include "game/frame/GControl.h"

void CameraLookAt::OnFrame() {
    constexpr float kDepth = -10;  // in front of the world's plane, so that the eye looks into it
    const float angle = GControl::time() * vel;
    const Vec3 eye{radius * std::cos(angle), radius * std::sin(angle), kDepth};
    GetNode().SetWorldPosition(eye);
    if (!target) return;

    const Vec3 sight = target->WorldPosition() - eye;
    const float pitch = std::atan2(-sight.y, std::hypot(sight.x, sight.z));
    const float yaw = std::atan2(sight.x, sight.z);
    GetNode().rotation = Vec3{pitch, yaw, 0} * (1 / kRadiansPerDegree);
}
