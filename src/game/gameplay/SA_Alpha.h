#pragma once

#include <vector>

#include "platform/Scene.h"

class Sprite;

// Fades sprites once, or swings their alpha between two bounds.
class SA_Alpha : public Component {
public:
    bool forBattleEffect = true;  // runs on the game's clock rather than the UI's
    bool Loop = false;
    std::vector<Handle<Sprite>> arSprite;  // when empty, the object's own sprite
    float alpha = 1;                       // without Loop it must start below Alpha_Max to move at all
    float Alpha_Min = 0;
    float Alpha_Max = 1;
    float addAlpha = -1;  // a second
    bool zeroDestroy = true;
    float activeDelay = 0;

    void Restart();
    void SetAlphaAndEnd(float ALPHA);

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Swing(float seconds);
    void Apply(float value);

    float alpha_base = 1;
    float activeDelay_base = 0;
    float multiple = 1;  // the direction of the swing
};
