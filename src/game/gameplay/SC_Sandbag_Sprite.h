#pragma once

#include "platform/Scene.h"

class SC_Sandbag;

// Sits on a bag's sprite and takes the events of its fly-off.
class SC_Sandbag_Sprite : public Component {
public:
    // The standing clip has a shadow on the floor, which must not fly along.
    void Flinch();
    void Gone();

    void OnStart() override;

private:
    Handle<SC_Sandbag> sandbag;
};
