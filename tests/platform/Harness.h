/*
 * Lets the platform tests advance the engine by hand, and gives them a component that passes its
 * lifecycle calls on to functions set by the test.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Time.h"

using Log = std::vector<std::string>;

// By default a frame lasts one physics step; a longer time stands for a frame that came late.
inline void RunFrames(int count, float seconds = Time::kPhysicsStep) {
    for (int i = 0; i < count; ++i) Engine::Frame(seconds);
}

// A component whose callbacks a test fills in.
class Probe : public Component {
public:
    Action wake, start, step, frame, destroy;
    Callback<void(Collider&)> trigger;

protected:
    void OnWake() override { wake(); }
    void OnStart() override { start(); }
    void OnPhysicsStep() override { step(); }
    void OnFrame() override { frame(); }
    void OnDestroy() override { destroy(); }
    void OnTriggerEnter(Collider& other) override { trigger(other); }
};

inline Probe& AddProbe(std::string name, Node& parent = Scene::Root()) { return parent.Child(name).Add<Probe>(); }
