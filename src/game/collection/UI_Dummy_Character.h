#pragma once

#include "platform/Scene.h"

// A character's cell in the Collection.
class UI_Dummy_Character : public Component {
public:
    void SetAvailable(bool B);
};
