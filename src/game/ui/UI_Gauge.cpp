/*
 * Scales a bar to a clamped rate and can redden it below half.
 */
#include "game/ui/UI_Gauge.h"

#include "platform/Widgets.h"

void UI_Gauge::SetGaugeRate(float RATE) {
    const float rate = Clamp01(RATE);
    spriteTransform->scale = {rate, 1, 1};
    if (isAlertColor) Sprite_Gauge_Bar->color = rate < 0.5f ? Color{1, 1.5f * rate, 1.5f * rate, 1} : kWhite;
}
