#pragma once

#include "platform/Handle.h"
#include "platform/Scene.h"

class ImageWidget;

// A horizontal bar.
class UI_Gauge : public Component {
public:
    void SetGaugeRate(float RATE);

    bool isAlertColor = false;  // The bar reddens below half.
    Handle<Node> spriteTransform;
    Handle<ImageWidget> Sprite_Gauge_Bar;
};
