/*
 * Owns the node tree and decides when its components get their callbacks. Attaching a component or
 * changing what is shown leads to Sync, which shows or hides it; the first showing queues it for
 * RunStarts, which enters it in the three call lists. Doom only queues, and RunDestruction later
 * does the work. Lists and running loops hold raw pointers, so destroyed objects stay allocated
 * until RunDestruction has purged those lists.
 */
#include "platform/Stage.h"

#include <algorithm>

#include "platform/Drawable.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

namespace {

template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& object) {
    // The object must be among the owners, as the result of the search is used unchecked.
    const auto place = std::ranges::find(owners, &object, &std::unique_ptr<T>::get);
    auto taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

// Never destroyed: Engine::Shutdown clears it while the devices are still there.
Stage& Stage::Get() {
    static Stage& stage = *new Stage;
    return stage;
}

Stage::Stage()
    : root_(new Node),
      steps_{&Component::OnPhysicsStep, &Component::wants_steps_},
      frames_{&Component::OnFrame, &Component::wants_frames_},
      animation_{&Component::OnAnimate, &Component::wants_animation_} {}

void Stage::Build(const std::function<void()>& build) {
    ++building_;
    build();
    // Only the outermost Build syncs, so that OnWake and OnShow meet a finished branch and not one
    // that is half built.
    if (--building_ > 0) return;
    for (Component* component : std::exchange(unsynced_, {})) Sync(*component);
}

Node& Stage::MakeChild(Node& parent, std::string name) {
    Node& child = *parent.children_.emplace_back(new Node);
    child.name = std::move(name);
    child.parent_ = &parent;
    // A new node has no components yet, so taking over the parent's state needs no Sync.
    child.shown_ = parent.shown_;
    return child;
}

void Stage::Attach(Node& node, std::unique_ptr<Component> made) {
    Component& component = *node.components_.emplace_back(std::move(made));
    component.node_ = &node;
    component.serial_ = next_serial_++;
    component.born_in_frame_ = Time::FrameCount();
    if (auto* drawable = dynamic_cast<Drawable*>(&component)) node.drawables_.push_back(drawable);
    Sync(component);
}

std::unique_ptr<Node> Stage::Detach(Node& node) { return Take(std::exchange(node.parent_, nullptr)->children_, node); }

void Stage::Move(Node& node, Node& parent) {
    // Putting a node below itself would cut the branch loose from the root as a closed loop.
    if (node.dead_ || parent.dead_ || parent.IsWithin(node)) return;
    parent.children_.push_back(Detach(node));
    node.parent_ = &parent;
    Refresh(node);
}

void Stage::SetActive(Node& node, bool active) {
    if (node.active_ == active) return;
    node.active_ = active;
    Refresh(node);
}

// All flags change before any callback runs, so a callback sees one state of the tree.
void Stage::Refresh(Node& node) {
    std::vector<Component*> changed;
    UpdateShown(node, changed);
    for (Component* component : changed) Sync(*component);
}

void Stage::UpdateShown(Node& node, std::vector<Component*>& changed) {
    const bool shown = node.active_ && !node.dead_ && (!node.parent_ || node.parent_->shown_);
    // Where a node's own state stays the same, nothing below it can have changed either, so the
    // walk ends here.
    if (shown == node.shown_) return;
    node.shown_ = shown;
    for (const auto& component : node.components_) changed.push_back(component.get());
    for (const auto& child : node.children_) UpdateShown(*child, changed);
}

void Stage::Sync(Component& component) {
    if (building_ > 0) return unsynced_.push_back(&component);
    // An earlier callback of the same batch may have destroyed this component. The next test reads
    // the node's present state, so a change that was undone meanwhile causes no call.
    if (component.dead_) return;
    if (component.node_->shown_) {
        Show(component);
    } else {
        Hide(component);
    }
}

void Stage::Show(Component& component) {
    if (std::exchange(component.shown_, true)) return;
    // The flag keeps a component that is hidden and shown again before its start from being queued
    // twice.
    if (!component.started_ && !std::exchange(component.awaits_start_, true)) unstarted_.push_back(&component);
    if (!std::exchange(component.woken_, true)) component.OnWake();
    // OnWake may have hidden the component again.
    if (component.shown_) component.OnShow();
}

void Stage::Hide(Component& component) {
    component.StopAllRoutines();
    if (std::exchange(component.shown_, false)) component.OnHide();
}

void Stage::Doom(Node& node) {
    if (!std::exchange(node.doomed_, true)) doomed_nodes_.push_back(node);
}

std::vector<Component*> Stage::ComponentsBelow(Node& node) {
    std::vector<Component*> all;
    node.Visit([&](Component& component) { all.push_back(&component); });
    return all;
}

void Stage::Finish(Component& component) {
    // Marking it dead first makes a repeated Destroy from within its own callbacks return at once.
    // One that never woke gets no OnDestroy.
    if (std::exchange(component.dead_, true)) return;
    Hide(component);
    if (component.woken_) component.OnDestroy();
}

void Stage::Retire(Node& node) {
    node.dead_ = node.doomed_ = true;
    node.Retire();
    for (const auto& component : node.components_) component->Retire();
    for (const auto& child : node.children_) Retire(*child);
}

void Stage::Destroy(Node& node) {
    // The root has no parent and cannot be destroyed. With dead_ set, UpdateShown counts the whole
    // branch as hidden; its list of changes is dropped, because Finish hides each component
    // itself.
    if (!node.parent_ || std::exchange(node.dead_, true)) return;
    std::vector<Component*> hidden;
    UpdateShown(node, hidden);
    for (Component* component : ComponentsBelow(node)) Finish(*component);
    Retire(node);
    dead_nodes_.push_back(Detach(node));
}

void Stage::Destroy(Component& component) {
    if (component.dead_) return;
    Finish(component);
    component.Retire();
    std::erase(component.node_->drawables_, &component);
    dead_components_.push_back(Take(component.node_->components_, component));
}

void Stage::RunStarts() {
    // Starts run in order of creation. Those queued by an OnStart are appended and still get their
    // turn in this pass, after the sorted ones.
    std::ranges::sort(unstarted_, {}, &Component::serial_);
    for (size_t i = 0; i < unstarted_.size(); ++i) {  // a start may show more
        Component& component = *unstarted_[i];
        // A shown component that is disabled or frozen keeps its place in the queue. A hidden one
        // leaves it, and its next Show queues it again.
        if (component.shown_ && (!component.enabled_ || IsFrozen(component))) continue;
        unstarted_[i] = nullptr;
        component.awaits_start_ = false;
        if (!component.shown_) continue;
        component.started_ = true;
        for (CallList* list : {&steps_, &frames_, &animation_}) list->arrivals.push_back(&component);
        component.OnStart();
    }
    std::erase(unstarted_, nullptr);
}

void Stage::Admit(CallList& list, bool newborn_too) {
    const auto old_count = std::ssize(list.members);
    std::erase_if(list.arrivals, [&](Component* component) {
        // A component made in this frame waits in arrivals until the next one, unless the newborn
        // are wanted too.
        if (!newborn_too && component->born_in_frame_ == Time::FrameCount()) return false;
        list.members.push_back(component);
        return true;
    });
    const auto first_new = list.members.begin() + old_count;
    if (first_new == list.members.end()) return;
    // The old members are already sorted, so only the new tail is sorted and then merged in: 2 5 9
    // with arrivals 7 3 becomes 2 3 5 7 9.
    std::ranges::sort(first_new, list.members.end(), {}, &Component::serial_);
    std::ranges::inplace_merge(list.members, first_new, {}, &Component::serial_);
}

void Stage::Run(CallList& list) {
    bool some_left = false;
    // A component that starts during these calls goes to arrivals, so members does not grow under
    // the loop.
    for (Component* component : list.members) {
        if (!component->shown_ || !component->enabled_ || component->node_->doomed_ || IsFrozen(*component)) continue;
        (component->*list.call)();
        some_left |= !(component->*list.wanted);
    }
    // A component whose flag is false after its call leaves this list for good, as RunStarts
    // enters each one only once.
    if (some_left) std::erase_if(list.members, [&](Component* component) { return !(component->*list.wanted); });
}

void Stage::RunPhysicsStep() {
    Admit(steps_, false);
    Run(steps_);
}

void Stage::RunFrame() {
    Admit(frames_, false);
    Run(frames_);
}

// Even the newborn are animated, or they would be drawn once in a pose that they never have.
void Stage::RunAnimation() {
    Admit(animation_, true);
    Run(animation_);
}

void Stage::RunDestruction() {
    // OnDestroy may doom more objects. They land in the fresh lists left by the exchange and are
    // taken in the next round.
    while (!doomed_nodes_.empty() || !doomed_components_.empty()) {
        for (const auto& component : std::exchange(doomed_components_, {})) {
            if (component) Destroy(*component);
        }
        for (const auto& node : std::exchange(doomed_nodes_, {})) {
            if (node) Destroy(*node);
        }
    }
    Scheduler::Get().Sweep();
    if (dead_nodes_.empty() && dead_components_.empty()) return;

    // These pointers must go before the objects are freed below, or the next pass would follow
    // them into released memory.
    const auto is_dead = [](const Component* component) { return component->dead_; };
    std::erase_if(unstarted_, is_dead);
    for (CallList* list : {&steps_, &frames_, &animation_}) {
        std::erase_if(list->members, is_dead);
        std::erase_if(list->arrivals, is_dead);
    }
    dead_components_.clear();
    dead_nodes_.clear();
}

void Stage::ReportTrigger(Node& zone, Collider& other) {
    // Goes by index because a handler may attach components to the zone and so move the vector's
    // storage.
    for (size_t i = 0; i < zone.components_.size(); ++i) {
        if (zone.components_[i]->shown_) zone.components_[i]->OnTriggerEnter(other);
    }
}

void Stage::NotifyPause(bool paused) {
    // The walk uses a copy of the list, so handlers may change the tree; shown_ is read just
    // before each call.
    for (Component* component : ComponentsBelow(*root_)) {
        if (component->shown_) component->OnPause(paused);
    }
}

void Stage::NotifyFocus(bool focused) {
    for (Component* component : ComponentsBelow(*root_)) {
        if (component->shown_) component->OnFocus(focused);
    }
}

// The old tree is released without the stage calling OnHide or OnDestroy, and serials begin at 1
// again.
void Stage::Clear() { *this = Stage(); }
