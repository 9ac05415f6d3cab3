/*
 * Runs coroutines as tasks, each with a stack of frames of which the last is resumed. An await
 * calls back into the scheduler through current_ and either pushes a child frame or records a
 * wait; Resume loops until the task waits or ends. The timed and physics turns pick out the tasks
 * that are due, and ended ones stay listed for Sweep to free.
 */
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Stage.h"
#include "platform/Time.h"

namespace {

// Thirty frames of a sixtieth must count as half a second, whichever way the floats round.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void Routine::await_suspend(std::coroutine_handle<>) const { Scheduler::Get().Enter(frame_); }
void Wait::await_suspend(std::coroutine_handle<>) const { Scheduler::Get().Suspend(*this); }
bool RoutineHandle::IsRunning() const { return Scheduler::Get().IsRunning(*this); }
void RoutineHandle::Stop() const { Scheduler::Get().Stop(*this); }

Scheduler& Scheduler::Get() {
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    Task& task = *tasks_.emplace_back(new Task{next_serial_++, &owner, std::move(routine)});
    task.frames.push_back(task.routine.frame_);
    ++owner.routine_count_;
    Resume(task);
    // The first run may have hidden or destroyed the owner. A routine started on a hidden owner
    // also ends here, after running to its first wait.
    if (owner.dead_ || !owner.GetNode().IsShown()) End(task);
    return RoutineHandle(task.serial);
}

Scheduler::Task* Scheduler::Find(RoutineHandle handle) const {
    // Serials only grow and tasks are appended, so the list is sorted. An empty handle's 0 matches
    // none.
    const auto place = std::ranges::lower_bound(tasks_, handle.serial_, {}, &Task::serial);
    return place != tasks_.end() && (*place)->serial == handle.serial_ && !(*place)->ended ? place->get() : nullptr;
}

void Scheduler::End(Task& task) {
    // Counts down once, however often it is called. The frames stay allocated, since a routine may
    // end itself while it runs.
    if (!std::exchange(task.ended, true)) --task.owner->routine_count_;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (Task* task = Find(handle)) End(*task);
}

void Scheduler::StopAll(Component& owner) {
    if (owner.routine_count_ == 0) return;
    for (const auto& task : tasks_) {
        if (task->owner == &owner) End(*task);
    }
}

void Scheduler::Suspend(const Wait& wait) {
    current_->wait = wait;
    current_->waiting = true;
    current_->waiting_since_frame = Time::FrameCount();
    current_->due = wait.seconds + (wait.kind == Wait::Kind::kGameTime ? Time::Now() : Time::UnscaledNow());
}

void Scheduler::Resume(Task& task) {
    // Saved because a running routine may start another, which nests a second Resume inside this
    // one.
    Task* const outer = std::exchange(current_, &task);
    task.waiting = false;
    while (!task.waiting && !task.ended) {
        // A copy, because Enter may grow the vector during the resume.
        const auto frame = task.frames.back();
        frame.resume();
        if (frame.done()) task.frames.pop_back();
        if (task.frames.empty()) End(task);
    }
    current_ = outer;
}

bool Scheduler::IsDue(const Task& task) const {
    const bool later_frame = task.waiting_since_frame != Time::FrameCount();
    switch (task.wait.kind) {
        case Wait::Kind::kGameTime: return later_frame && Time::Now() + kTimeSlack >= task.due;
        case Wait::Kind::kUnscaledTime: return later_frame && Time::UnscaledNow() + kTimeSlack >= task.due;
        case Wait::Kind::kRoutine: return !IsRunning(task.wait.routine);
        case Wait::Kind::kPhysicsStep: return false;
    }
    return false;
}

// Routines that start meanwhile wait for the next turn.
void Scheduler::ResumeWhere(const std::function<bool(const Task&)>& is_due) {
    // Indexes rather than iterators, since a resumed routine may start others and so reallocate
    // the list.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.ended && is_due(task) && !Stage::Get().IsFrozen(*task.owner)) Resume(task);
    }
}

void Scheduler::ResumeAfterPhysicsStep() {
    ResumeWhere([](const Task& task) { return task.wait.kind == Wait::Kind::kPhysicsStep; });
}

void Scheduler::ResumeTimed() {
    ResumeWhere([this](const Task& task) { return IsDue(task); });
}

void Scheduler::Sweep() {
    // Freed only once the list is whole again, since a frame's locals may stop other routines as they go.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : tasks_) {
        if (task->ended) ended.push_back(std::move(task));
    }
    // The moved-out slots are null, which Find would dereference. Erasing them keeps the serial
    // order that its search needs.
    if (!ended.empty()) std::erase(tasks_, nullptr);
}
