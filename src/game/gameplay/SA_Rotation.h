#pragma once

#include "platform/Scene.h"

// A constant spin, in degrees a second.
class SA_Rotation : public Component {
public:
    float speed_x = 0;
    float speed_y = 0;
    float speed_z = 0;

    void OnFrame() override;
};
