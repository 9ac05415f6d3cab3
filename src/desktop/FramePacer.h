#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

// Keeps frames at 60 Hz, since slides and fades count them.
class FramePacer {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Sleeps until the next frame is due, and answers the seconds since the last one. A frame on time
    // is exactly one step long, so that the timer's jitter never shows as a skipped or doubled step.
    float AwaitFrame() {
        const auto next = std::max(due_ + kFrame, Clock::now() - kSlack);
        std::this_thread::sleep_until(next);
        const auto elapsed = next - std::exchange(due_, next);
        return elapsed == kFrame ? kFrameSeconds : std::chrono::duration<float>(elapsed).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
    // A frame that is this little late is made up for by the next.
    static constexpr std::chrono::nanoseconds kSlack = kFrame / 2;

    Clock::time_point due_ = Clock::now() - kFrame;
};
