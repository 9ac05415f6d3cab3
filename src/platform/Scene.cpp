/*
 * Hands changes to the scene tree on to Stage and routines to Scheduler, while look-ups and
 * transforms are worked out here by walking the nodes. World values are computed afresh on each
 * call, from the node up to the root, so a changed position, scale or rotation counts at once and
 * no cached value has to be invalidated.
 */
#include "platform/Scene.h"

#include "platform/Scheduler.h"
#include "platform/Stage.h"

Node& NodeOf(const Component& component) { return component.GetNode(); }

void Component::SetActive(bool active) { node_->SetActive(active); }
bool Component::IsActive() const { return node_->IsActive(); }
RoutineHandle Component::StartRoutine(Routine routine) { return Scheduler::Get().Start(*this, std::move(routine)); }
void Component::StopAllRoutines() { Scheduler::Get().StopAll(*this); }
void Component::DestroyComponent() { Stage::Get().Doom(*this); }
void Component::DestroyComponentNow() { Stage::Get().Destroy(*this); }

Node& Node::Child(std::string child_name) { return Stage::Get().MakeChild(*this, std::move(child_name)); }
void Node::SetParent(Node& parent) { Stage::Get().Move(*this, parent); }
void Node::SetActive(bool active) { Stage::Get().SetActive(*this, active); }
void Node::Destroy() { Stage::Get().Doom(*this); }
void Node::DestroyNow() { Stage::Get().Destroy(*this); }
void Node::Attach(std::unique_ptr<Component> component) { Stage::Get().Attach(*this, std::move(component)); }

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

// Depth first: a match deep under an earlier child wins over a later direct child. The node's own
// name is not tested.
Node* Node::FindChild(std::string_view child_name) const {
    for (const auto& child : children_) {
        if (child->name == child_name) return child.get();
        if (Node* found = child->FindChild(child_name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Walks the live lists, so `visit` must not add or remove components or children.
void Node::Visit(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->Visit(visit);
}

Affine Node::ToParent() const {
    if (rotation == Vec3{}) return {{scale.x, 0}, {0, scale.y}, position.XY()};
    const Vec3 angles = rotation * kRadiansPerDegree;
    const Affine turn{{std::cos(angles.z), std::sin(angles.z)}, {-std::sin(angles.z), std::cos(angles.z)}, {}};
    // Applied after the scale and the turn, so it squeezes along the parent's axes: 60 degrees
    // about y halves the width, and 180 mirrors it.
    const Affine foreshorten{{std::cos(angles.y), 0}, {0, std::cos(angles.x)}, position.XY()};
    return foreshorten * turn * Affine{{scale.x, 0}, {0, scale.y}, {}};
}

Affine Node::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }

Vec3 Node::WorldPosition() const {
    const Vec2 world = ToWorld().origin;
    return {world.x, world.y, position.z};
}

void Node::SetWorldPosition(Vec3 world) {
    // Undoes the parent's whole transform for x and y. The z is stored as given, to match
    // WorldPosition, which leaves out the parents' depth.
    const Vec2 local = parent_ ? parent_->ToWorld().Inverse()(world.XY()) : world.XY();
    position = {local.x, local.y, world.z};
}

Vec3 Node::WorldScale() const {
    if (!parent_) return scale;
    const Vec3 outer = parent_->WorldScale();
    return {outer.x * scale.x, outer.y * scale.y, outer.z * scale.z};
}

float Node::WorldAngle() const {
    if (!parent_) return rotation.z;
    const Vec3 outer = parent_->WorldScale();
    // A mirrored parent reverses the sense of turning: under a scale of (-1, 1), a local 30 counts
    // as -30. Only scales are consulted here, not turns about x or y.
    return parent_->WorldAngle() + (outer.x * outer.y < 0 ? -rotation.z : rotation.z);
}

Node& Scene::Root() { return Stage::Get().Root(); }
void Scene::Build(const std::function<void()>& build) { Stage::Get().Build(build); }
