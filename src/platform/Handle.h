#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

class Component;
class Node;

// Names one object for as long as it lives, and nothing afterwards.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsLive() const { return generation != 0 && generations[slot] == generation; }

    static inline const uint32_t* generations = nullptr;  // by slot; kept by Tracked
};

// Base of everything a Handle can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ObjectId GetObjectId() const { return object_id_; }

protected:
    Tracked();
    ~Tracked();
    void Retire();  // from now on every handle reads as none

private:
    ObjectId object_id_;
};

[[noreturn]] void FailOnEmptyHandle(const std::type_info& handle_type);
Node& NodeOf(const Component& component);

// A pointer to a node or component that reads as null once its target is destroyed.
// T may be incomplete wherever a handle is only held, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), id_(target ? target->GetObjectId() : ObjectId{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    // A field that holds a scene object can be given any of the object's components.
    template <class U>
    requires std::same_as<T, Node> && std::derived_from<U, Component> Handle(U& component)
        : Handle(&NodeOf(component)) {}

    T* Get() const { return id_.IsLive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!id_.IsLive()) FailOnEmptyHandle(typeid(Handle));
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    ObjectId id_;
};
