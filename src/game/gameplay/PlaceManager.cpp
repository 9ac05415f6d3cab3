/*
 * Shows decorations up to a grade, swaps the underline and judges for about four seconds whether
 * the costly effects can stay. OnFrame counts frames into iFPSChecker, which the routine clears
 * before each sample and reads after it.
 */
#include "game/gameplay/PlaceManager.h"

#include <algorithm>

#include "game/frame/KeloCameraController.h"
#include "platform/Sprites.h"

namespace {

constexpr int kSamples = 4;  // of a second each
constexpr int kSlowFrameRate = 54;
constexpr int kSlowSamplesToAct = 3;

}  // namespace

void PlaceManager::SetUpgradePlace(int UPGRADE, bool UPGRADE_EFFECT) {
    const int count = std::ssize(arActiveObject);
    // With 5 decorations, grade 8 shows all 5 and grade 0 none. The grade-up show goes to the last
    // one shown.
    const int shown = std::clamp(UPGRADE, 0, count);
    for (int i = 0; i < count; ++i) arActiveObject[i]->SetActive(i < shown);
    if (UPGRADE_EFFECT && shown > 0) StartGradeUpShow(*arActiveObject[shown - 1]);
}

void PlaceManager::SetUnderlineFull() { Sprite_Underlind->SetSprite(kFullUnderline); }

void PlaceManager::SetUnderline3Circle() { Sprite_Underlind->SetSprite(kThreeCircleUnderline); }

// Two guards would zero each other's count of frames, and take any device for a slow one.
void PlaceManager::CheckFPSAndOffObject_DO() {
    thisPlaceRoutine.Stop();
    thisPlaceRoutine = StartRoutine(CheckFPSAndOffObject());
}

Routine PlaceManager::CheckFPSAndOffObject() {
    iFPSWarnningCnt = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        iFPSChecker = 0;
        co_await Seconds(1);
        // Three of the four samples must be slow, so one or two short hitches cost no effects.
        if (iFPSChecker <= kSlowFrameRate) ++iFPSWarnningCnt;
    }
    if (iFPSWarnningCnt < kSlowSamplesToAct) co_return;
    KeloCameraController::Ins()->DestroyCameraFilterObject();
    for (Node* costly : arActiveObjectHighPerformance) costly->SetActive(false);
}
