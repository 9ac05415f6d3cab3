#pragma once

// Inside the engine: runs the routines.

#include <memory>
#include <vector>

#include "platform/Scene.h"

class Scheduler {
public:
    static Scheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(RoutineHandle handle) const { return Find(handle) != nullptr; }
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);

    // What the running routine awaits.
    void Enter(std::coroutine_handle<> child) { current_->frames.push_back(child); }
    void Suspend(const Wait& wait);

    void ResumeAfterPhysicsStep();
    void ResumeTimed();
    void Sweep();  // frees the ended routines; only while none is running
    void Clear() { tasks_.clear(); }

private:
    struct Task {
        uint64_t serial;
        Component* owner;
        Routine routine;
        std::vector<std::coroutine_handle<>> frames;  // the routine, then those it is waiting inside
        Wait wait = NextFrame();
        bool waiting = false;
        bool ended = false;
        double due = 0;
        uint64_t waiting_since_frame = 0;
    };

    Task* Find(RoutineHandle handle) const;
    bool IsDue(const Task& task) const;
    void ResumeWhere(const std::function<bool(const Task&)>& is_due);
    void Resume(Task& task);
    static void End(Task& task);

    std::vector<std::unique_ptr<Task>> tasks_;  // by serial
    Task* current_ = nullptr;
    uint64_t next_serial_ = 1;
};
