#pragma once

#include <optional>
#include <vector>

#include "platform/Scene.h"

// A stretch of the track, in local units along x. It counts while it is shown and enabled.
// A trigger tells the components of its node, through OnTriggerEnter, of every other collider that comes
// to overlap it; one that is switched on reports what already overlaps in the next physics step.
class Collider : public Component {
public:
    float left = -10, right = 10;
    bool is_trigger = false;

    Collider() = default;
    Collider(float left, float right, bool is_trigger = false) : left(left), right(right), is_trigger(is_trigger) {}

    static void ReportTriggers();

protected:
    void OnWake() override;
    void OnHide() override;

private:
    bool Counts() const { return IsEnabled() && GetNode().IsShown(); }
    bool Overlaps(const Collider& other) const;
    void ReportEntries();

    std::vector<Handle<Collider>> inside_;
};

// A thrown prop: it falls, spins and bounces to rest on a floor. Lengths are world units.
class RigidBody : public Component {
public:
    Vec2 velocity;
    float angular_velocity = 0;  // radians a second
    float mass = 1;
    float gravity = 600;
    float angular_drag = 0.05f;
    float max_angular_velocity = 7;
    float bounce = 0.4f;
    std::optional<float> floor;  // the world y below which the node cannot fall

    // Both act for the length of the next physics step.
    void AddForce(Vec3 force) { force_ += force.XY(); }
    void AddTorque(Vec3 torque) { torque_ += torque.z; }

protected:
    void OnPhysicsStep() override;

private:
    Vec2 force_;
    float torque_ = 0;
};
