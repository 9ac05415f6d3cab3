#pragma once

#include <functional>
#include <utility>

#include "platform/Handle.h"

template <class Signature>
class Callback;

// A function that may be absent, and may be bound to an owner with which it is dropped.
// Calling an absent or dropped callback does nothing.
template <class... Args>
class Callback<void(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Callback> && std::invocable<F&, Args...>) Callback(F function)
        : function_(std::move(function)) {}
    template <std::invocable<Args...> F>
    Callback(const Tracked* owner, F function)
        : function_(std::move(function)), owner_(owner->GetObjectId()), bound_(true) {}
    template <class T, class Base, class Result, class... Params>
    Callback(T* owner, Result (Base::*method)(Params...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return function_ && (!bound_ || owner_.IsLive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function_;  // the call may replace or destroy this callback
        running(args...);
    }

private:
    std::function<void(Args...)> function_;
    ObjectId owner_;
    bool bound_ = false;
};

// Written as a lambda, as {this, lambda} or as {this, &Class::Method}.
using Action = Callback<void()>;
