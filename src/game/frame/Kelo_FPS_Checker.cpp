/*
 * Counts frames until the summed UI time reaches one second, then shows the count and starts
 * again.
 */
#include "game/frame/Kelo_FPS_Checker.h"

#include "game/frame/GControl.h"
#include "platform/Widgets.h"

void Kelo_FPS_Checker::OnFrame() {
    delay += GControl::deltaTime_UI();
    if (delay < 1) {
        ++FPS_Count;
        return;
    }
    if (Label_FPS) Label_FPS->SetText("[ FPS ] -> " + std::to_string(FPS_Count));
    delay = 0;
    FPS_Count = 0;
}
