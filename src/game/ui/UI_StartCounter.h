#pragma once

#include "platform/Handle.h"
#include "platform/Scene.h"

class KeyframeAnimation;

// The 3-2-1 before a play. Its clip's events play the sounds, and the last one starts the play.
class UI_StartCounter : public Component {
public:
    static constexpr char kClip[] = "Count";

    void StartCount(float SKIP_TIME_SEC);
    void StopCount();
    void StartGame();

    void PlayCounterSound_1();
    void PlayCounterSound_2();
    void PlayCounterSound_3();
    void PlayCounterSound_4();

    Handle<KeyframeAnimation> _animator;
};
