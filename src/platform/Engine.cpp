/*
 * Runs a frame as a fixed sequence of calls on the shared stage and scheduler, and paints the
 * result in a separate call. Answers from services and pollers wait in two lists, which are served
 * once a frame, after input and before starts.
 */
#include "platform/Engine.h"

#include "platform/Assets.h"
#include "platform/CameraFilters.h"
#include "platform/DrawList.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Prefs.h"
#include "platform/Scheduler.h"
#include "platform/Stage.h"
#include "platform/Time.h"

namespace {

std::vector<Action> answers, pollers;

// What is posted meanwhile waits for the next frame.
void DeliverServiceEvents() {
    std::erase_if(pollers, [](const Action& poll) { return !poll; });
    // Goes by index because a poller may add another, which would invalidate iterators; the new
    // one still gets its turn in this loop.
    for (size_t i = 0; i < pollers.size(); ++i) pollers[i]();
    for (const Action& answer : std::exchange(answers, {})) answer();
}

}  // namespace

void Engine::Frame(float seconds) {
    Stage& stage = Stage::Get();
    Scheduler& routines = Scheduler::Get();

    Time::BeginFrame(seconds, stage.IsFrozen());
    // A frame may hold no physics step or several.
    while (Time::BeginPhysicsStep()) {
        stage.RunPhysicsStep();
        Collider::ReportTriggers();
        routines.ResumeAfterPhysicsStep();
    }
    Input::Dispatch();
    DeliverServiceEvents();
    // Whatever physics, input and services have just created starts before its first frame
    // callback.
    stage.RunStarts();
    stage.RunFrame();
    routines.ResumeTimed();
    stage.RunStarts();  // nothing is drawn before it has started
    stage.RunAnimation();
    stage.RunDestruction();
    Prefs::Commit();
}

void Engine::Draw() {
    Canvas* canvas = Canvas::current;
    if (!canvas) return;
    const DrawList list(QuakeFilter::Offset());
    // Empty at first, so the first visible entry always sets the clip; after that only a change
    // does.
    std::optional<Rect> clip;
    for (const auto& [drawable, state] : list.Uncovered()) {
        if (state.clip.Empty()) continue;
        if (clip != state.clip) canvas->SetClip(clip.emplace(state.clip));
        drawable->Draw(*canvas, state);
    }
}

void Engine::Post(Action answer) { answers.push_back(std::move(answer)); }
void Engine::AddPoller(Action poll) { pollers.push_back(std::move(poll)); }
void Engine::NotifyPause(bool paused) { Stage::Get().NotifyPause(paused); }
void Engine::NotifyFocus(bool focused) { Stage::Get().NotifyFocus(focused); }
void Engine::FreezeAllBut(Node& modal) { Stage::Get().FreezeAllBut(modal); }

void Engine::Shutdown() {
    // Waiting answers are dropped uncalled. The textures go last, after the scene that draws with
    // them.
    answers.clear();
    pollers.clear();
    Scheduler::Get().Clear();
    Stage::Get().Clear();
    Assets::UnloadAll();
}
