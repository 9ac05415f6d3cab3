#pragma once

#include "platform/Scene.h"

// The referral panel.
class UI_Recommendation : public Component {
public:
    static UI_Recommendation* Ins();

    void InitText();
    void Dismiss();
};
