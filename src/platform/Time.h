#pragma once

#include <cstdint>
#include <functional>

class Time {
public:
    static constexpr float kPhysicsStep = 1.0f / 60;
    static constexpr float kLongestFrame = 1.0f / 3;

    // Inside a physics step both report the step's length.
    static float Delta();  // game time: scaled
    static float UnscaledDelta();

    static double Now();  // seconds of game time since the start
    static double UnscaledNow();
    static uint64_t FrameCount();
    static void SetScale(float scale);

    // Seconds since 1970-01-01 00:00 on the device's own clock, with no time zone applied.
    static double WallClock();
    static int TickCount();                                   // milliseconds of the wall clock, wrapping
    static void SetWallClock(std::function<double()> clock);  // the system's local time unless replaced

private:
    friend class Engine;
    static void BeginFrame(float seconds, bool frozen);
    static bool BeginPhysicsStep();  // false when the steps have caught up with the frame
};
