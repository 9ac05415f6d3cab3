/*
 * Builds small scenes out of probes, runs the engine for a set number of frames and checks what
 * ran, in which order and where things ended up. The probes' hooks write into a log or counter
 * local to the test, so an expectation can compare a whole sequence. Waits, physics steps and
 * deferred destruction are thus measured in frames. The small coroutines at the top are shared by
 * the routine, modal and trigger tests.
 */
#include <gmock/gmock.h>

#include "Harness.h"
#include "platform/Arrangement.h"
#include "platform/Physics.h"
#include "platform/Templates.h"

using testing::ElementsAre;

namespace {

// The hooks copy the name but only refer to the log, so the log has to outlive their last call.
Probe& AddLogging(Log& log, const std::string& name, Node& parent = Scene::Root()) {
    Probe& probe = AddProbe(name, parent);
    probe.wake = [&log, name] { log.push_back("wake " + name); };
    probe.start = [&log, name] { log.push_back("start " + name); };
    probe.frame = [&log, name] { log.push_back("frame " + name); };
    probe.destroy = [&log, name] { log.push_back("destroy " + name); };
    return probe;
}

Routine CallAfter(float seconds, Action call) {
    co_await Seconds(seconds);
    call();
}

// The wait before the first action lets a caller store the handle that StartRoutine returns before
// that action uses it.
Routine CallTwice(Action first, Action second) {
    co_await PhysicsStep();
    first();
    co_await PhysicsStep();
    second();
}

Routine Nested(Log* log) {
    log->push_back("outer");
    Action note = [log] { log->push_back("inner"); };
    co_await CallAfter(0.5f, note);
    log->push_back("outer again");
}

class Reentrant : public Component {
public:
    // OnWake asks for the singleton while FindOrCreate is still making it, so an instance
    // registered only after waking would not be found there.
    static Reentrant* Ins() { return Singleton<Reentrant>::FindOrCreate("Reentrant"); }
    Reentrant* seen_in_wake = nullptr;

protected:
    void OnWake() override { seen_in_wake = Ins(); }
};

}  // namespace

TEST(Scene, WakesAllThenStartsAllAndStepsInCreationOrder) {
    Log log;
    Scene::Build([&] {
        AddLogging(log, "a");
        AddLogging(log, "hidden").SetActive(false);
        AddLogging(log, "b");
        EXPECT_TRUE(log.empty());
    });
    RunFrames(1);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("wake a", "wake b", "start a", "start b", "frame a", "frame b"));

    Scene::Root().FindChild("hidden")->SetActive(true);
    RunFrames(1);
    // The late riser wakes and starts before any frame hook, then steps between a and b, where it
    // was created.
    EXPECT_THAT(log, ElementsAre("wake hidden", "start hidden", "frame a", "frame hidden", "frame b"));
}

TEST(Scene, WhatIsMadeInAFrameFirstStepsInTheNext) {
    Log log;
    Templates::Register("Prefab/Popup", [&](Node& node) { AddLogging(log, "popup", node); });
    Engine::Post([] { Templates::Instantiate("Prefab/Popup"); });
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("wake popup", "start popup"));
    RunFrames(1);
    EXPECT_EQ(log.back(), "frame popup");
}

TEST(Scene, DestructionWaitsForTheFrameEndAndLeavesHandlesEmpty) {
    Log log;
    Node& parent = Scene::Root().Child("parent");
    const Handle<Probe> child = AddLogging(log, "child", parent);
    int calls = 0;
    // An action bound to an object runs only while that object exists; destruction is still
    // pending at the first call, so that one counts.
    const Action bound(child.Get(), [&] { ++calls; });

    child->GetNode().Destroy();
    bound();
    EXPECT_EQ(parent.ChildCount(), 1);
    RunFrames(1);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_EQ(log.back(), "destroy child");

    // New objects may reuse the freed slot, and neither the handle nor the bound action may take
    // one of them for the old child.
    for (int i = 0; i < 10; ++i) AddProbe("takes the slot over");
    bound();
    EXPECT_FALSE(child);
    EXPECT_EQ(calls, 1);
}

TEST(Scene, AnArrangementMovesItsNodesButNotTheirDepthAndSkipsTheGone) {
    Node& stays = Scene::Root().Child("stays");
    Node& goes = Scene::Root().Child("goes");
    stays.position = {5, 5, 3};
    Arrangement aside;
    aside.Put(stays, {-30, -35}).Put(goes, {30, -35});
    goes.DestroyNow();
    RunFrames(1);
    aside.Apply();
    EXPECT_EQ(stays.position, (Vec3{-30, -35, 3}));
}

TEST(Scene, AnObjectMayDestroyItselfOrItsParentInItsOwnHandler) {
    Node& parent = Scene::Root().Child("parent");
    Probe& first = AddProbe("first", parent);
    std::string name_afterwards;
    // The name is read after both destructions, so the node must stay readable until the running
    // handler returns.
    first.frame = [&] {
        first.DestroyComponentNow();
        parent.DestroyNow();
        name_afterwards = first.GetNode().name;
    };
    AddProbe("second", parent).frame = [] { FAIL() << "stepped after its destruction"; };
    RunFrames(2);
    EXPECT_EQ(name_afterwards, "first");
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST(Scene, ASingletonIsRegisteredBeforeItWakes) {
    Reentrant* made = Reentrant::Ins();
    EXPECT_EQ(made->seen_in_wake, made);
    EXPECT_EQ(Scene::Root().ChildCount(), 1);
}

TEST(Routine, RunsAtOnceAndWaitsForItsChildOnGameTime) {
    Log log;
    // At half speed 0.5 game seconds last one real second, so the child is still waiting after 59
    // frames and done after the 60th.
    Time::SetScale(0.5f);
    const RoutineHandle handle = AddProbe("owner").StartRoutine(Nested(&log));
    RunFrames(59);
    EXPECT_THAT(log, ElementsAre("outer"));
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("outer", "inner", "outer again"));
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST(Routine, EndsAtItsNextWaitHoweverItIsEndedFromWithin) {
    const std::function<void(Probe&, RoutineHandle)> endings[] = {
        [](Probe&, RoutineHandle self) { self.Stop(); },
        [](Probe& owner, RoutineHandle) { owner.StopAllRoutines(); },
        [](Probe& owner, RoutineHandle) { owner.GetNode().DestroyNow(); },
        [](Probe& owner, RoutineHandle) {
            // Switching off ends the routines at once; switching on again in the same call must
            // not revive them.
            owner.SetActive(false);
            owner.SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Probe& owner = AddProbe("owner");
        RoutineHandle self;
        int reached = 0;
        const auto end_it = [&] {
            end(owner, self);
            ++reached;
        };
        self = owner.StartRoutine(CallTwice(end_it, [&] { ++reached; }));
        RunFrames(4);
        EXPECT_EQ(reached, 1) << &end - endings;
    }
}

TEST(Frame, PhysicsKeepsItsPaceAtAnyFrameRate) {
    int steps = 0;
    AddProbe("body").step = [&] {
        ++steps;
        EXPECT_EQ(Time::UnscaledDelta(), Time::kPhysicsStep);
    };
    RunFrames(1);
    for (const int rate : {30, 60, 120}) {
        steps = 0;
        // One second at each rate: two steps a frame at 30, one at 60, and one in every second
        // frame at 120.
        RunFrames(rate, 1.0f / static_cast<float>(rate));
        EXPECT_EQ(steps, 60) << rate;
    }
    steps = 0;
    RunFrames(1, 1000);
    EXPECT_EQ(steps, 20) << "a long stall is capped";
}

TEST(Frame, AModalFreezesEverythingElse) {
    int game_frames = 0, modal_frames = 0, timeouts = 0;
    Probe& game = AddProbe("game");
    game.frame = [&] { ++game_frames; };
    game.StartRoutine(CallAfter(0.1f, [&] { ++timeouts; }));
    Probe& modal = AddProbe("modal");
    modal.frame = [&] { ++modal_frames; };

    Engine::FreezeAllBut(modal.GetNode());
    RunFrames(30);
    EXPECT_THAT((std::array{game_frames, modal_frames, timeouts}), ElementsAre(0, 30, 0));
    modal.GetNode().DestroyNow();
    // The frozen half second did not count towards the 0.1 seconds, which now pass in six frames.
    RunFrames(6);
    EXPECT_THAT((std::array{game_frames, timeouts}), ElementsAre(6, 1));
}

TEST(Trigger, AZoneSwitchedOnReportsOverlapsOnceAndBeforeWaitingRoutines) {
    Log log;
    Node& fighter = Scene::Root().Child("fighter");
    // Mirroring the parent turns the zone towards negative x, so it reaches near at -80 but not
    // behind at 40.
    fighter.scale.x = -1;
    Probe& zone = AddProbe("zone", fighter);
    zone.GetNode().Add<Collider>(15.0f, 75.0f, true);
    zone.trigger = [&](Collider& other) { log.push_back(other.GetNode().name); };
    zone.SetActive(false);
    for (const auto& [name, x] : {std::pair{"near", -80.0f}, {"far", -90.0f}, {"behind", 40.0f}}) {
        Scene::Root().Child(name).Add<Collider>().GetNode().position.x = x;
    }
    RunFrames(2);

    zone.SetActive(true);
    // The routine waits for a physics step too, yet near must be logged first; its second action
    // is empty and must do nothing when called.
    zone.StartRoutine(CallTwice([&] { log.push_back("checked"); }, {}));
    RunFrames(3);
    EXPECT_THAT(log, ElementsAre("near", "checked"));
}

TEST(RigidBody, AThrownPropComesToRestOnTheFloor) {
    auto& prop = Scene::Root().Child("prop").Add<RigidBody>();
    prop.floor = -50;
    prop.AddForce({6000, 12000, 0});
    prop.AddTorque({0, 0, 300});
    RunFrames(300);
    EXPECT_GT(prop.GetNode().position.x, 50);
    EXPECT_NEAR(prop.GetNode().position.y, -50, 0.5);
    EXPECT_NE(prop.GetNode().rotation.z, 0);
    EXPECT_NEAR(prop.velocity.x, 0, 0.1);
}
