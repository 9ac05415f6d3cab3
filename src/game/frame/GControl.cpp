/*
 * Gives access to the engine's clocks and controls the time scale, which holds a lasting base
 * speed and an optional short change on top.
 */
#include "game/frame/GControl.h"

#include "platform/Application.h"
#include "platform/Time.h"

GControl* GControl::Ins() { return Singleton<GControl>::FindOrCreate("GControl"); }

float GControl::time() { return static_cast<float>(Time::Now()); }
float GControl::deltaTime() { return Time::Delta(); }
float GControl::deltaTime_UI() { return Time::UnscaledDelta(); }
double GControl::GetTimeNowSec() { return Time::WallClock(); }

void GControl::SetGameSpeed(float speed) {
    baseTimeScale = speed;
    Time::SetScale(speed);
}

// With a base of 1 and a speed of 0.5 the scale is 0.5. The base stays untouched, so a second call
// replaces the first instead of multiplying with it.
void GControl::SetGameSpeedDuration(float speed, float duration) {
    isGameSpeedDurationChange = true;
    fGameSpeedDurationChange = duration;
    Time::SetScale(baseTimeScale * speed);
}

void GControl::OnWake() {
    Time::SetScale(baseTimeScale);
    Application::SetTargetFrameRate(BASE_GAME_FRAME_RATE);
}

void GControl::OnStart() { Application::SetVSyncCount(0); }

void GControl::OnFrame() {
    if (!isGameSpeedDurationChange) return;
    // Counted in unscaled time, or a slowdown would stretch its own duration.
    fGameSpeedDurationChange -= deltaTime_UI();
    if (fGameSpeedDurationChange > 0) return;
    isGameSpeedDurationChange = false;
    SetGameSpeed(baseTimeScale);
}
