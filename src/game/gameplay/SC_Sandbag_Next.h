#pragma once

#include <vector>

#include "platform/Scene.h"

class SA_Alpha;
class Sprite;

// The blinking marker on the slot where the next bag will stand.
class SC_Sandbag_Next : public Component {
public:
    Handle<Sprite> Sprite_Next_Position;
    std::vector<Handle<SA_Alpha>> saAlpha;

    void Show(int CALLER, int NEXT_POS, int GENERATE_CNT);

private:
    int hitTop = 0;
};
