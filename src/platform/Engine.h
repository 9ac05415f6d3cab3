#pragma once

#include "platform/Action.h"

class Engine {
public:
    // One frame: physics steps; input and service events; starts; per-frame callbacks; timed routines;
    // animators, tweens and particles; destruction; the preference commit.
    static void Frame(float seconds);

    // Paints the scene on Canvas::current.
    static void Draw();

    // How outside services answer: on the main loop, in the next frame's turn for events. Main thread only.
    static void Post(Action answer);
    // Called in every frame's turn for events, for as long as its owner lives.
    static void AddPoller(Action poll);

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);

    // Stops game time, and every callback and routine outside `modal`, until that node is hidden or destroyed.
    static void FreezeAllBut(Node& modal);

    // Drops the scene, its routines and every texture without a callback. Call it before the devices go.
    static void Shutdown();
};
