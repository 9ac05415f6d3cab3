#pragma once

#include "platform/Scene.h"

// The overlay that offers the coin cards.
class UIManualShopBenefit : public Component {
    // UNBUILT
};
