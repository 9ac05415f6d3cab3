#pragma once

#include "platform/Scene.h"

// A coin that lies on a slot until the fighter steps there.
class SC_PassionCoin : public Component {
public:
    void Generate(int TYPE, int HP, int POSITION);
    void Gained();
};
