#pragma once

#include "platform/Scene.h"

// A punching bag's cell in the Collection.
class UI_Dummy_Sandbag : public Component {
public:
    void SetAvailable(bool B);
    void SetSelectThisSandbag_Do(bool SHOW_TOAST);
};
