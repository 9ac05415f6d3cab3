#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Action.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class Collider;
class Drawable;

// A piece of behaviour or looks on a node. Made by Node::Add.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }
    void SetActive(bool active);  // shows or hides the whole node
    bool IsActive() const;        // the node's own switch

    // A disabled component gets no start, frame, step or animation call; its routines go on.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

    // Runs the routine at once to its first wait. It ends when this component is hidden or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // These remove the component and leave the node.
    void DestroyComponent();
    void DestroyComponentNow();

protected:
    virtual void OnWake() {}   // once, when created in view or first shown
    virtual void OnStart() {}  // once, just before the first active frame
    virtual void OnShow() {}   // after the wake, and whenever the node comes into view again
    virtual void OnHide() {}
    virtual void OnDestroy() {}  // only if it woke
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    // The defaults take the component off the engine's lists, so an override must not call them.
    virtual void OnPhysicsStep() { wants_steps_ = false; }
    virtual void OnFrame() { wants_frames_ = false; }
    virtual void OnAnimate() { wants_animation_ = false; }  // after every OnFrame and the timed routines

private:
    friend class Node;
    friend class Stage;
    friend class Scheduler;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool awaits_start_ = false;
    bool started_ = false;
    bool shown_ = false;
    bool dead_ = false;
    bool wants_steps_ = true;
    bool wants_frames_ = true;
    bool wants_animation_ = true;
    int routine_count_ = 0;
    uint64_t serial_ = 0;
    uint64_t born_in_frame_ = 0;
};

// An object of the scene: a place in the transform tree that carries components.
class Node final : public Tracked {
public:
    std::string name;
    std::string tag;
    Vec3 position;  // all three relative to the parent
    Vec3 scale{1, 1, 1};
    Vec3 rotation;      // degrees; a turn about x or y shows as foreshortening
    float opacity = 1;  // multiplies everything drawn at or below this node

    Node& Child(std::string child_name);  // makes a new last child
    Node* Parent() const { return parent_; }
    void SetParent(Node& parent);  // keeps the local position, scale and rotation
    int ChildCount() const { return static_cast<int>(children_.size()); }  // the doomed included
    Node& ChildAt(int index) const { return *children_.at(index); }
    std::vector<Node*> Children() const;                 // a copy, so the caller may destroy them
    Node* FindChild(std::string_view child_name) const;  // at any depth
    bool IsWithin(const Node& ancestor) const;           // true for the node itself

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        Attach(std::move(made));
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Look-ups include this node, and hidden ones.
    template <class T>
    T* GetInChildren() const {
        if (auto* own = Get<T>()) return own;
        for (const auto& child : children_) {
            if (auto* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Visit([&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (auto* found = node->Get<T>()) return found;
        }
        return nullptr;
    }

    void SetActive(bool active);
    bool IsActive() const { return active_; }  // its own switch
    bool IsShown() const { return shown_; }    // it and all its ancestors are active

    // Either is safe from the node's own handlers: the memory stays until the end of the frame.
    void Destroy();  // at the end of the frame
    void DestroyNow();
    bool IsDoomed() const { return doomed_; }

    Affine ToParent() const;
    Affine ToWorld() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec3 WorldScale() const;
    float WorldAngle() const;  // degrees about the view axis

private:
    friend class Stage;
    friend class DrawList;

    Node() = default;
    void Attach(std::unique_ptr<Component> component);
    void Visit(const std::function<void(Component&)>& visit) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Drawable*> drawables_;
    bool active_ = true;
    bool shown_ = true;
    bool doomed_ = false;
    bool dead_ = false;
};

class Scene {
public:
    static Node& Root();

    // Nothing that `build` makes wakes before it returns.
    static void Build(const std::function<void()>& build);

    // The first component of that type, hidden or not, woken or not.
    template <class T>
    static T* Find() {
        return Root().GetInChildren<T>();
    }
};

// Holds the one instance of a component, as a base class or used directly:
//     static TD* Ins() { return Singleton<TD>::FindOrCreate("TD"); }
template <class T>
class Singleton {
public:
    static T* Ins() { return Find(); }
    static T* Registered() { return instance_; }
    static void Register(T* instance) { instance_ = instance; }

    static T* Find() {
        if (!instance_) instance_ = Scene::Find<T>();
        return instance_;
    }

    // A new instance registers before it wakes, because its wake often asks for it again.
    static T* FindOrCreate(std::string_view name) {
        if (!Find()) Scene::Build([name] { instance_ = Scene::Root().Child(std::string(name)).Add<T>(); });
        return instance_;
    }

private:
    static inline Handle<T> instance_;
};
