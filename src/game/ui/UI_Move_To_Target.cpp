/*
 * Eases a panel towards its target along one axis and then sets it exactly there, hiding it
 * afterwards if it was sent out and asked to hide.
 */
#include "game/ui/UI_Move_To_Target.h"

#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Window.h"

namespace {

UNIT::DIRECTION DirectionBetween(Vec3 from, Vec3 to) {
    // The horizontal difference wins, so on a diagonal only x slides and y jumps at the end.
    if (to.x != from.x) return to.x < from.x ? UNIT::DIRECTION::LEFT : UNIT::DIRECTION::RIGHT;
    if (to.y != from.y) return to.y > from.y ? UNIT::DIRECTION::TOP : UNIT::DIRECTION::BOTTOM;
    return UNIT::DIRECTION::NEUTRAL;
}

}  // namespace

void UI_Move_To_Target::OnWake() { TARGET_POS = GetNode().position; }

void UI_Move_To_Target::setWhenOut_ActiveFalse(bool B) { isWhenOut_ActiveFalse = B; }

void UI_Move_To_Target::Move_To_Target(Vec3 TARGET, UNIT::WHERE kind) {
    SetActive(true);
    where = kind;
    // A move cut short is finished first, so the next one starts from a proper resting place.
    if (isMove) GetNode().position = TARGET_POS;
    TARGET_POS = TARGET;
    imsiPos = GetNode().position;
    direction = DirectionBetween(imsiPos, TARGET);
    isMove = direction != UNIT::DIRECTION::NEUTRAL;
    // A page stays shown while it is parked out of sight, so coming to the centre is what opens it.
    UI_Window* screen = GetNode().Get<UI_Window>();
    if (screen && TARGET == UI_Controller::TARGET_POS_CENTER) screen->Opened();
}

void UI_Move_To_Target::OnFrame() {
    if (isMove) {
        Step();
    } else if (isWhenOut_ActiveFalse && where == UNIT::WHERE::OUT) {
        SetActive(false);
    }
}

void UI_Move_To_Target::Step() {
    const bool sideways = direction == UNIT::DIRECTION::LEFT || direction == UNIT::DIRECTION::RIGHT;
    float& at = sideways ? imsiPos.x : imsiPos.y;
    const float way = (sideways ? TARGET_POS.x : TARGET_POS.y) - at;
    // Tested on the way before the step: 100 left moves by 15, while 10 or less ends on the
    // target.
    isMove = std::abs(way) > ERROR_RANGE;
    at += way * SPD;
    GetNode().position = isMove ? imsiPos : TARGET_POS;
}
