#pragma once

#include "platform/Scene.h"

// Darkens the screen but for one spot, for a while.
class UI_SpotLight : public Component {
public:
    void showSpotLight(float duration, float posX, float posY, float SCALE = 1);

    void OnFrame() override;

    float baseScale = 40;
    float delay = 0;
    float delayMax = 3;
};
