#pragma once

#include <vector>

#include "platform/Scene.h"
#include "platform/Sprites.h"

// Sits on every hit effect and sorts all that it draws.
class SC_ParticleSystemSupport : public Component {
public:
    std::vector<Handle<Sprite>> arParticleRenderer;

    void SetSortingOrder(int SORTING_ORDER) {
        for (Sprite* renderer : arParticleRenderer) renderer->sorting_order = SORTING_ORDER;
    }
};
