#pragma once

#include "platform/Scene.h"

// Carries its object round the scene's origin, turned towards a target.
class CameraLookAt : public Component {
public:
    Handle<Node> target;
    float radius = 10;
    float vel = 5;  // radians a second

    void OnFrame() override;
};
