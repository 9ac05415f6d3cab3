/*
 * Moves one alpha value over time and writes it to the listed sprites that still exist. OnWake
 * saves the starting values for Restart; OnFrame runs down activeDelay first, then moves alpha one
 * way or lets Swing turn it at the bounds.
 */
#include "game/gameplay/SA_Alpha.h"

#include "game/frame/GControl.h"
#include "platform/Sprites.h"

void SA_Alpha::OnWake() {
    alpha_base = alpha;
    activeDelay_base = activeDelay;
}

void SA_Alpha::OnStart() {
    if (arSprite.empty()) arSprite = {GetNode().Get<Sprite>()};
    Apply(alpha);
}

void SA_Alpha::OnFrame() {
    const float seconds = forBattleEffect ? GControl::deltaTime() : GControl::deltaTime_UI();
    if (activeDelay > 0) {
        activeDelay -= seconds;
        return;
    }
    if (Loop) {
        Swing(seconds);
    } else {
        alpha = alpha >= Alpha_Max ? Alpha_Max : alpha + addAlpha * seconds;
    }
    if (alpha <= 0 && zeroDestroy) GetNode().Destroy();
    Apply(alpha);
}

void SA_Alpha::Swing(float seconds) {
    const float upwards = addAlpha < 0 ? -1 : 1;
    if (alpha >= Alpha_Max) {
        // With addAlpha at -1, upwards is -1, so multiple becomes 1 at the top and the product
        // below still lowers alpha.
        multiple = -upwards;
    } else if (alpha <= Alpha_Min) {
        multiple = upwards;
    }
    // May overshoot a bound by part of a step; Apply clamps what is shown to between 0 and 1.
    alpha += addAlpha * seconds * multiple;
}

void SA_Alpha::Apply(float value) {
    for (Sprite* sprite : arSprite) {
        if (sprite) sprite->color.a = Clamp01(value);
    }
}

void SA_Alpha::Restart() {
    multiple = 1;
    alpha = alpha_base;
    activeDelay = activeDelay_base;
}

void SA_Alpha::SetAlphaAndEnd(float ALPHA) {
    // Stops OnFrame from writing over the final alpha before the component is gone.
    SetEnabled(false);
    Apply(ALPHA);
    DestroyComponent();
}
