#pragma once

// The lessons. Each is passed to a play's start in place of a mode.
enum PlayOption : int {
    kGuidedPlay = 100,
    kNewbiePractice = 101,
    kNewbieJourney = 102,
    kNewbieArrival = 103,
    kTrainerDemo = 104,
};
