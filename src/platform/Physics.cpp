/*
 * Reports what enters a trigger and moves thrown bodies. Woken colliders register in one shared
 * list, and ReportTriggers has each trigger compare itself with that list. A trigger remembers
 * what is inside it, so an overlap is told once, when it begins. RigidBody stands apart and moves
 * its own node in each physics step.
 */
#include "platform/Physics.h"

#include <algorithm>

#include "platform/Stage.h"
#include "platform/Time.h"

namespace {

std::vector<Handle<Collider>> colliders;

}  // namespace

void Collider::OnWake() { colliders.push_back(this); }

// Whatever is hidden and shown again enters anew, even when no step ran in between.
void Collider::OnHide() {
    inside_.clear();
    for (const auto& collider : colliders) {
        if (collider) std::erase(collider->inside_, this);
    }
}

bool Collider::Overlaps(const Collider& other) const {
    const auto stretch = [](const Collider& collider) {
        return collider.GetNode().ToWorld().BoundsOf({collider.left, 0, collider.right - collider.left, 0});
    };
    const Rect own = stretch(*this), theirs = stretch(other);
    // Stretches that only touch count as overlapping.
    return own.x <= theirs.Right() && theirs.x <= own.Right();
}

void Collider::ReportEntries() {
    const auto touches = [this](const Collider* other) {
        return other && other != this && Counts() && other->Counts() && Overlaps(*other);
    };
    // Forgets those that left, so that they are reported again when they return.
    std::erase_if(inside_, std::not_fn(touches));
    for (size_t i = 0; i < colliders.size() && Counts(); ++i) {  // a handler may wake more colliders
        Collider* other = colliders[i];
        if (!touches(other) || std::ranges::count(inside_, other, &Handle<Collider>::Get)) continue;
        // Recorded before the report, so that if the handler hides either collider, OnHide finds
        // the entry and removes it.
        inside_.push_back(other);
        Stage::Get().ReportTrigger(GetNode(), *other);
    }
}

void Collider::ReportTriggers() {
    std::erase(colliders, nullptr);
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (Collider* collider = colliders[i]; collider && collider->is_trigger) collider->ReportEntries();
    }
}

void RigidBody::OnPhysicsStep() {
    const float step = Time::Delta();
    // A force is used up by one step. Gravity is not divided by the mass, so heavy props fall as
    // fast as light ones.
    velocity += (std::exchange(force_, {}) * (1 / mass) - Vec2{0, gravity}) * step;
    angular_velocity += std::exchange(torque_, 0) / mass * step;
    angular_velocity *= Clamp01(1 - angular_drag * step);
    angular_velocity = std::clamp(angular_velocity, -max_angular_velocity, max_angular_velocity);

    Vec3 place = GetNode().WorldPosition() + ToVec3(velocity * step);
    if (floor && place.y < *floor) {
        constexpr float kGrip = 0.7f;
        place.y = *floor;
        // Hitting the floor at (100, -200) with a bounce of 0.4 gives (70, 80).
        velocity = {velocity.x * kGrip, std::abs(velocity.y) * bounce};
        angular_velocity *= kGrip;
    }
    GetNode().SetWorldPosition(place);
    GetNode().rotation.z += angular_velocity * step / kRadiansPerDegree;
}
