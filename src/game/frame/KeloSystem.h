#pragma once

#include "platform/Application.h"
#include "platform/Scene.h"

// Keeps the screen from going to sleep.
class KeloSystem : public Component {
protected:
    void OnWake() override { Application::KeepScreenAwake(); }
};
