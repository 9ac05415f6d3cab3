#pragma once

#include <string>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Scene.h"

class ImageWidget;
class LabelWidget;

// The one line of passing news. A new toast replaces the last, unless that one was forced. It never lies over a title
// or a button that can be pressed, of any window, page or panel, and moves the least that keeps it clear of them; of
// the popup or window on top it keeps clear altogether, where there is room beside it.
class UI_Toast : public Component {
public:
    static constexpr int TOAST_POSITION_BOTTOM = 1;
    static constexpr int TOAST_POSITION_TOP = 2;

    void ShowToast(const std::string& TEXT, bool FORCE);
    void ShowToast(int POS_TYPE, const std::string& TEXT, bool FORCE);
    void ShowToast(Vec3 POS, const std::string& TEXT, bool FORCE);
    void ShowToast(const std::string& TEXT, float HOLD, bool FORCE);
    void ShowToast(int POS_TYPE, const std::string& TEXT, float HOLD, bool FORCE);
    void ShowToast(Vec3 POS, const std::string& TEXT, float HOLD, bool FORCE);
    void SetAlpha(float ALPHA);

    void OnFrame() override;
    void OnAnimate() override { KeepClear(); }

    Vec3 vecTop{0, 4855, 0};
    Vec3 vecBottom{0, -3450, 0};
    float clearance = 0;  // the room it leaves, where it moves clear of a window
    Handle<ImageWidget> BG, BG_Shadow;
    Handle<LabelWidget> Label;
    float DELAY = 0;
    float Alpha = 1;
    bool FORCE_SHOW_THIS_ONE = false;

private:
    void KeepClear();

    Vec3 asked_;  // where it was shown, and comes back to when nothing is in the way
};
