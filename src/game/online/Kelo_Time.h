#pragma once

#include <string>

class Kelo_Time {
public:
    // A play time to the hundredth: "01:05.50", or "01:02:05.25" from an hour on.
    static std::string GetTimeString(float FLOAT_TIME_SEC);
    // Times are stored and ranked to the hundredth.
    static float ToHundredths(float seconds);
};
