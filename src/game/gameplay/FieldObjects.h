#pragma once

#include <array>

#include "platform/Scene.h"
#include "platform/Sprites.h"
#include "platform/Tweens.h"

// Decorations with a little behaviour. The events of their places' animations and tweens call them.

// Swims in front of the waves one way and behind them the other.
class FieldObject_011_Shark : public Component {
public:
    Handle<Sprite> sprite;

    void setPositionFront() { sprite->sorting_order = -42; }
    void setPositionBack() { sprite->sorting_order = -44; }
};

class FieldObject_014_Drone : public Component {
public:
    Handle<SpriteAnimator> _animator_1;

    void showWarning() { _animator_1->PlayFromFrame(0); }
};

// Crosses the sky, farther away on the way left than on the way back.
class FieldObject_015_FlyingMan : public Component {
public:
    Handle<Sprite> sprite;
    Handle<TweenPosition> tweenPosiionToLeft;
    Handle<TweenPosition> tweenPosiionToRight;

    void moveToLeft() { Cross(*tweenPosiionToLeft, 1, -58); }
    void moveToRight() { Cross(*tweenPosiionToRight, -1, -56); }

private:
    void Cross(TweenPosition& flight, float scale_x, int sorting_order);
};

// Five figures that take turns: any frame event of the one in view hands over to the next.
class FieldObject_015_Santa : public Component {
public:
    Handle<SpriteAnimator> _animator_1, _animator_2, _animator_3, _animator_4, _animator_5;
    int iNextCnt = 1;  // the figure in view, from 1

    void OnWake() override;

private:
    std::array<SpriteAnimator*, 5> Figures() const;
    void HandOver();
};
