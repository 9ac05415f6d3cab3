/*
 * Small independent behaviours for scene objects, which mostly act at their start or frame by
 * frame on the game's own clock.
 */
#include "game/ui/SmallWidgets.h"

#include "game/frame/GControl.h"
#include "game/ui/Shorthand.h"
#include "platform/Format.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "platform/Widgets.h"

void UI_TouchBlock::PressTouch() { Ui().ShowToast(Texts().TOUCH_BLOCK_CANNOT_CONTROL, false); }

void UI_TweenAlphaChange::OnStart() {
    // A tween assigned beforehand is kept; otherwise the one on the same node is used.
    if (!tweenAlpha) tweenAlpha = GetNode().Get<TweenAlpha>();
}

void UI_TweenAlphaChange::ChangeTween() { tweenAlpha->duration = fDuration; }

void UI_ActiveOnStart::OnStart() {
    for (Node* object : arObjects) object->SetActive(true);
}

void UI_Destroy::DestroyDelay(float WAIT, bool RESTART) {
    // Without RESTART a countdown that is already running goes on unchanged; with it the new wait
    // replaces what was left.
    if (isDestroyStart && !RESTART) return;
    isDestroyStart = true;
    fDelay = WAIT;
}

void UI_Destroy::DestroyImmediate() { GetNode().DestroyNow(); }

void UI_Destroy::OnFrame() {
    if (!isDestroyStart) return;
    fDelay -= GControl::deltaTime_UI();
    if (fDelay <= 0) DestroyImmediate();
}

void UI_DoSomething::DoSomething() {
    for (const Action& action : eventDele) action();
}

void UI_FPS::OnFrame() {
    // Moves a tenth of the way to the newest frame time: from 20 ms, a 30 ms frame gives 21 ms.
    deltaTime += (GControl::deltaTime() - deltaTime) * 0.1f;
    elapsedTime += GControl::deltaTime();
    if (!FPS) return;
    // The average starts at 0 and would show far too high a rate at first, so the first second
    // shows a placeholder.
    if (elapsedTime <= 1) {
        FPS->SetText("[ ...calculating FPS ]");
    } else if (Time::FrameCount() % 3 == 0) {
        const float fps = 1 / deltaTime;
        const std::string colour = fps < 15 ? "[ff5555]" : fps < 29 ? "[ffff55]" : "[55ff55]";
        FPS->SetText(colour + "FPS: " + Fixed(fps, 0) + " (" + Fixed(deltaTime * 1000, 1) + " ms)");
    }
}

void UI_Rotate::OnFrame() { GetNode().rotation += Vec3{addXSpd, addYSpd, addZSpd} * GControl::deltaTime_UI(); }
