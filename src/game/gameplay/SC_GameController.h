#pragma once

#include "platform/Scene.h"

// A home for game-wide state; it holds none so far.
class SC_GameController : public Component {
public:
    static SC_GameController* ins();
};
