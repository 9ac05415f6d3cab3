#pragma once

#include "platform/Scene.h"

// A hit effect's cell in the Collection.
class UI_Dummy_Hit : public Component {
public:
    void SetAvailable(bool B);
};
