#pragma once

#include "platform/Scene.h"

// A place's cell in the Collection.
class UI_Dummy_Place : public Component {
public:
    void SetAvailable(bool B);
};
