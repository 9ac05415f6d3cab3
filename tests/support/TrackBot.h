#pragma once

#include <optional>

#include "drive/Driver.h"

// A faultless player of any mode. It looks at the track and presses the arrow keys.
class TrackBot {
public:
    // A press takes two frames, and is followed by this much rest.
    explicit TrackBot(Driver& game, double rest_seconds = 0.1) : game_(game), rest_seconds_(rest_seconds) {}

    // None while no runner is within reach.
    std::optional<Key> RightKey() const;
    // One right press, or one frame of waiting.
    void Act();
    // One frame of the same: a press goes down in one frame and comes up in the next.
    void Step();
    // Stops early, answering false, when the play does.
    bool PlayUntil(int hits);

private:
    Driver& game_;
    double rest_seconds_;
    std::optional<Key> held_;
    int resting_frames_ = 0;
};
