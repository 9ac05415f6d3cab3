/*
 * Declares the single owner of the scene, through which objects are made, shown, called and
 * destroyed. Doom defers the end of an object to RunDestruction; Destroy ends it at once, yet
 * leaves its memory to RunDestruction. A component passes from unstarted_ to the arrivals of each
 * call list and then to its members.
 */
#pragma once

// Inside the engine: keeps the scene's objects alive and gives them their calls.

#include "platform/Scene.h"

class Stage {
public:
    static Stage& Get();

    Node& Root() { return *root_; }
    void Build(const std::function<void()>& build);
    Node& MakeChild(Node& parent, std::string name);
    void Attach(Node& node, std::unique_ptr<Component> component);
    void Move(Node& node, Node& parent);
    void SetActive(Node& node, bool active);

    void Doom(Node& node);
    void Doom(Component& component) { doomed_components_.push_back(component); }
    void Destroy(Node& node);
    void Destroy(Component& component);

    void RunStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunAnimation();
    void RunDestruction();
    void ReportTrigger(Node& zone, Collider& other);
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void Clear();

    void FreezeAllBut(Node& modal) { modal_ = modal; }
    // The freeze lasts only while the modal node is shown, so hiding it is enough to let the rest
    // go on.
    bool IsFrozen() const { return modal_ && modal_->IsShown(); }
    bool IsFrozen(const Component& component) const { return IsFrozen() && !component.node_->IsWithin(*modal_); }

private:
    // The started components that want one kind of call, in the order of their creation.
    struct CallList {
        // The method and its flag are data here, so one Admit and one Run serve all three kinds of
        // call.
        void (Component::*call)();
        bool Component::*wanted;
        std::vector<Component*> members, arrivals;
    };

    Stage();
    static std::vector<Component*> ComponentsBelow(Node& node);
    static void UpdateShown(Node& node, std::vector<Component*>& changed);
    static std::unique_ptr<Node> Detach(Node& node);
    static void Retire(Node& node);
    void Refresh(Node& node);
    void Sync(Component& component);
    void Show(Component& component);
    void Hide(Component& component);
    void Finish(Component& component);
    void Admit(CallList& list, bool newborn_too);
    void Run(CallList& list);

    std::unique_ptr<Node> root_;
    uint64_t next_serial_ = 1;
    // Depth of nested Build calls; above zero, Sync only queues.
    int building_ = 0;
    std::vector<Component*> unsynced_, unstarted_;
    CallList steps_, frames_, animation_;
    std::vector<Handle<Node>> doomed_nodes_;
    std::vector<Handle<Component>> doomed_components_;
    // Destroyed but not yet freed, since loops and lists may still point at them.
    std::vector<std::unique_ptr<Node>> dead_nodes_;
    std::vector<std::unique_ptr<Component>> dead_components_;
    Handle<Node> modal_;
};
