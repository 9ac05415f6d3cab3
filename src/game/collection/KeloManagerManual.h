#pragma once

#include "platform/Scene.h"

// Opens the tutorial overlays.
class KeloManagerManual : public Component {
public:
    static KeloManagerManual* Ins();

    void ShowManual_Realplay();
    void ShowManual_TimeEventBox();
    void ShowManual_JabJab();
    void ShowManual_JabJab_Force();
    void ShowManual_ShopOpenGacha();
};
