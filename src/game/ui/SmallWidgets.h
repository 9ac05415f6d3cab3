#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Handle.h"
#include "platform/Scene.h"

// One-line behaviours for scene objects.

class LabelWidget;
class TweenAlpha;
class Widget;

// A component that keeps the list of those of its kind in view, in the order they were shown, so that the toast need
// not walk the scene for them.
template <typename T>
class ListedWhileShown : public Component {
public:
    static const std::vector<T*>& Shown() { return shown_; }

protected:
    void OnShow() override {
        if (std::ranges::find(shown_, Self()) == shown_.end()) shown_.push_back(Self());
    }
    void OnHide() override { std::erase(shown_, Self()); }
    void OnDestroy() override { OnHide(); }

private:
    T* Self() { return static_cast<T*>(this); }
    static inline std::vector<T*> shown_;
};

// The window of anything that pops up over a screen with a title: a toast keeps clear of it, or at least of its title
// and its buttons.
class UI_PopUpWindow : public ListedWhileShown<UI_PopUpWindow> {
public:
    std::vector<Handle<Node>> apart;  // its pieces in other layers, such as the result board's deck
};

// Marks the title of a window, a page or a panel, with all that lies in it: no toast lies over it.
class UI_Heading : public ListedWhileShown<UI_Heading> {};

// Answers a touch on the touch blocker.
class UI_TouchBlock : public Component {
public:
    void PressTouch();
};

// Changes the pace of an alpha tween.
class UI_TweenAlphaChange : public Component {
public:
    void ChangeTween();

    void OnStart() override;

    Handle<TweenAlpha> tweenAlpha;
    float fDuration = 1;
};

// Shows some objects when it starts.
class UI_ActiveOnStart : public Component {
public:
    void OnStart() override;

    std::vector<Handle<Node>> arObjects;
};

// Destroys its object after a countdown.
class UI_Destroy : public Component {
public:
    void DestroyDelay(float WAIT, bool RESTART);
    void DestroyDelay_Sec_1() { DestroyDelay(1, false); }
    void DestroyDelay_Sec_2() { DestroyDelay(2, false); }
    void DestroyDelay_Sec_3() { DestroyDelay(3, false); }
    void DestroyDelay_Sec_4() { DestroyDelay(4, false); }
    void DestroyDelay_Sec_5() { DestroyDelay(5, false); }
    void DestroyImmediate();

    void OnFrame() override;

    bool isDestroyStart = false;
    float fDelay = 0;
};

// Runs a list of actions for one event.
class UI_DoSomething : public Component {
public:
    void DoSomething();

    std::vector<Action> eventDele;
};

// Shows the smoothed frame rate on a label.
class UI_FPS : public Component {
public:
    void OnFrame() override;

    Handle<LabelWidget> FPS;
    float deltaTime = 0;
    float elapsedTime = 0;
};

// Turns its object, in degrees a second.
class UI_Rotate : public Component {
public:
    void OnFrame() override;

    float addXSpd = 0;
    float addYSpd = 0;
    float addZSpd = 0;
};
