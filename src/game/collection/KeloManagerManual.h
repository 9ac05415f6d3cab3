#pragma once

#include "platform/Scene.h"

// Opens the tutorial overlays.
class KeloManagerManual : public Component {
public:
    static KeloManagerManual* Ins();

    void ShowManual_Realplay();
    void ShowManual_TimeEventBox();  // once a device
    void ShowManual_JabJab();        // once a device
    void ShowManual_JabJab_Force();
    void ShowManual_ShopOpenGacha();

private:
    // The stored marks of the two once-only overlays; -1 until they are read.
    int iFlagManual_TimeEventBox = -1;
    int iManualFlag_AnotherMode = -1;
};
