/*
 * Mirrors and layers a crossing figure as its flight restarts, and passes the view around five
 * animated figures, whose frame events OnWake wires to HandOver.
 */
#include "game/gameplay/FieldObjects.h"

void FieldObject_015_FlyingMan::Cross(TweenPosition& flight, float scale_x, int sorting_order) {
    flight.Restart();
    GetNode().scale.x = scale_x;
    sprite->sorting_order = sorting_order;
}

std::array<SpriteAnimator*, 5> FieldObject_015_Santa::Figures() const {
    return {_animator_1, _animator_2, _animator_3, _animator_4, _animator_5};
}

void FieldObject_015_Santa::OnWake() {
    for (SpriteAnimator* figure : Figures()) {
        figure->on_event = {this, [this](SpriteAnimator&, const SpriteClip&, int) { HandOver(); }};
    }
}

void FieldObject_015_Santa::HandOver() {
    const auto figures = Figures();
    const int count = std::ssize(figures);
    if (iNextCnt < 1 || iNextCnt > count) return;
    figures[iNextCnt - 1]->SetActive(false);
    // Counts from 1, so 1 leads to 2, and 5 % 5 + 1 leads back to 1.
    iNextCnt = iNextCnt % count + 1;
    figures[iNextCnt - 1]->SetActive(true);
    figures[iNextCnt - 1]->PlayFromFrame(0);
}
