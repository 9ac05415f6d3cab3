/*
 * Keeps the game's clocks, advanced once a frame by BeginFrame. Scaled time also adds to a debt
 * that BeginPhysicsStep pays off in fixed steps, and it must be called until it returns false, or
 * Delta would go on reporting the step's length.
 */
#include "platform/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/Math.h"

namespace {

double SystemLocalTime() {
    const std::chrono::duration<double> utc = std::chrono::system_clock::now().time_since_epoch();
    const auto whole = static_cast<std::time_t>(utc.count());
    std::tm local{};
    localtime_r(&whole, &local);
    // Adds the zone's offset, so two hours east of UTC gives 7200 seconds more.
    return utc.count() + static_cast<double>(local.tm_gmtoff);
}

float scale = 1;
float delta = 0, unscaled_delta = 0;
double now = 0, unscaled_now = 0;
double unstepped = 0;  // game time that physics still owes
bool in_step = false;
uint64_t frame_count = 0;
std::function<double()> wall_clock;

}  // namespace

float Time::Delta() { return in_step ? kPhysicsStep : delta; }
float Time::UnscaledDelta() { return in_step ? kPhysicsStep : unscaled_delta; }
double Time::Now() { return now; }
double Time::UnscaledNow() { return unscaled_now; }
uint64_t Time::FrameCount() { return frame_count; }
void Time::SetScale(float new_scale) { scale = std::max(new_scale, 0.0f); }

double Time::WallClock() { return wall_clock ? wall_clock() : SystemLocalTime(); }
int Time::TickCount() { return static_cast<int>(TruncateToLong(WallClock() * 1000)); }
void Time::SetWallClock(std::function<double()> clock) { wall_clock = std::move(clock); }

void Time::BeginFrame(float seconds, bool frozen) {
    ++frame_count;
    // A stall of 2 seconds counts as a third of a second, which bounds the physics steps that
    // follow.
    unscaled_delta = std::clamp(seconds, 0.0f, kLongestFrame);
    delta = frozen ? 0 : unscaled_delta * scale;
    unscaled_now += unscaled_delta;
    now += delta;
    unstepped += delta;
}

bool Time::BeginPhysicsStep() {
    constexpr double kSlack = 1e-6;
    // The slack keeps rounding from putting off a step that is due; the debt may then dip just
    // below zero.
    in_step = unstepped + kSlack >= kPhysicsStep;
    if (in_step) unstepped -= kPhysicsStep;
    return in_step;
}
