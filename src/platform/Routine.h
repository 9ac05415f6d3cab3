#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

// A coroutine of the main loop. It does nothing until it is given to Component::StartRoutine, or awaited
// by another routine, which then waits for its end.
//
// GCC 12 miscompiles several forms without a warning. So: `co_await` is a whole statement, its arguments
// are named locals or scalars, parameters go by value, and no lambda is a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<> frame) : frame_(frame) {}

    std::coroutine_handle<> frame_;
};

// Names a started routine. Harmless when empty or after the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return serial_ != 0; }  // was ever started

private:
    friend class Scheduler;
    explicit RoutineHandle(uint64_t serial) : serial_(serial) {}

    uint64_t serial_ = 0;
};

// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { kGameTime, kUnscaledTime, kPhysicsStep, kRoutine };

    Wait(Kind kind, float seconds, RoutineHandle routine = {}) : kind(kind), seconds(seconds), routine(routine) {}
    bool await_ready() const { return kind == Kind::kRoutine && !routine.IsRunning(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

    Kind kind;
    float seconds;
    RoutineHandle routine;
};

// A timed wait ends in a later frame, however short it is.
inline Wait Seconds(float seconds) { return {Wait::Kind::kGameTime, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::kUnscaledTime, seconds}; }
inline Wait NextFrame() { return UnscaledSeconds(0); }
inline Wait PhysicsStep() { return {Wait::Kind::kPhysicsStep, 0}; }
inline Wait EndOf(RoutineHandle routine) { return {Wait::Kind::kRoutine, 0, routine}; }
