#pragma once

#include "platform/Scene.h"

// Lets an animation event or a button hide this object.
class SA_ActiveFalse : public Component {
public:
    void setActiveFalse() { SetActive(false); }
};
