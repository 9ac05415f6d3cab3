#pragma once

#include "platform/Scene.h"

class SC_Sandbag;

// Sits on a bag's sprite and tells the bag when a fly-off has ended.
class SC_Sandbag_Sprite : public Component {
public:
    void Gone();

    void OnStart() override;

private:
    Handle<SC_Sandbag> sandbag;
};
