/*
 * Places and scales the spot, then hides it once the summed UI frame time exceeds the duration;
 * showing it again restarts the sum.
 */
#include "game/ui/UI_SpotLight.h"

#include "game/frame/GControl.h"

void UI_SpotLight::showSpotLight(float duration, float posX, float posY, float SCALE) {
    delay = 0;
    delayMax = duration;
    SetActive(true);
    GetNode().scale = {baseScale * SCALE, baseScale * SCALE, 1};
    GetNode().position = {posX, posY, 0};
}

void UI_SpotLight::OnFrame() {
    delay += GControl::deltaTime_UI();
    if (delay > delayMax) SetActive(false);
}
