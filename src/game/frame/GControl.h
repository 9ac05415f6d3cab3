#pragma once

#include "platform/Scene.h"

// The game's clocks, its frame rate and its speed.
class GControl : public Component {
public:
    static GControl* Ins();

    static float time();
    static float deltaTime();     // Follows the game speed: the clock of a play.
    static float deltaTime_UI();  // Ignores it: the clock of toasts, spinners and fades.

    // Seconds since 1970 on the device's wall clock, its local time being counted as if it were UTC.
    static double GetTimeNowSec();

    void SetGameSpeed(float speed);
    // Multiplies the game speed for some seconds of real time.
    void SetGameSpeedDuration(float speed, float duration);

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    int BASE_GAME_FRAME_RATE = 60;
    float baseTimeScale = 1.0f;
    bool isGameSpeedDurationChange = false;
    float fGameSpeedDurationChange = 0.0f;
};
