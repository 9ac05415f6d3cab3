#pragma once

#include "platform/Scene.h"

class SC_Player;

// The fighter's own body in the assault mode: a runner that reaches it kills.
class ColliderPlayerDeadZone : public Component {
public:
    void Init(SC_Player* SP);

    void OnTriggerEnter(Collider& other) override;

private:
    Handle<SC_Player> scPlayer;
};
