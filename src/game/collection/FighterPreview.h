#pragma once

#include <array>
#include <string>

#include "game/collection/ItemPreview.h"
#include "game/gameplay/UNIT.h"

class SpriteAnimator;

// A fighter that stands for a while, takes a step and throws a punch, over and over.
class FighterPreview : public ItemPreview {
public:
    void AnimationPlay(const std::string& ANIM_NAME);
    void AnimationPlayFromFrame(const std::string& ANIM_NAME, int FRAME);
    void AnimationStop();

    Handle<SpriteAnimator> _animator, _animator_shadow, _animator_dash;

    // The seconds of standing, and the most that a step and a punch may take.
    float fDelayAction_Max = 5;
    float fDelayMove_Max = 5;  // at 0 it punches without a step
    float fDelayAttack_Max = 5;

protected:
    // The fighters of a row start one after another, by their `order`.
    void Load(int order, int character_index);
    void Advance(float seconds);
    virtual void ChooseSide() {}

    UNIT::SIDE _side = UNIT::SIDE::LEFT;

private:
    enum class Phase { kStand, kStep, kPunch };

    void StartStep();
    void StartPunch();
    void ShowHitEffect() const;
    void Rest();

    Phase iPlayFlag = Phase::kStand;
    float fDelayAction = 0, fDelayMove = 0, fDelayAttack = 0;
    std::array<std::array<float, 2>, 3> arHitPos{};
    int MAX_ATTACK_KIND = -1;  // until a character is loaded
    int iAttack_Type = -1;
};
