#pragma once

#include <vector>

#include "platform/Routine.h"
#include "platform/Scene.h"

class Sprite;

// Sits on every place's template: shows its decorations by grade, plays the grade-up show, and sheds the costly
// effects on a device that cannot hold the frame rate.
class PlaceManager : public Component {
public:
    static constexpr const char* kFullUnderline = "ui_base_position_white";
    static constexpr const char* kThreeCircleUnderline = "ui_base_position_white_beside";

    // Set by the template.
    int FIELD_NO = -1;
    Handle<Sprite> Sprite_Underlind;
    std::vector<Handle<Node>> arActiveObjectHighPerformance;  // hidden on slow devices
    std::vector<Handle<Node>> arActiveObject;                 // element i shows from grade i + 1 on

    static inline bool isEndActionDo = false;

    void SetUpgradePlace(int UPGRADE, bool UPGRADE_EFFECT);
    void SetUnderlineFull();
    void SetUnderline3Circle();
    void CheckFPSAndOffObject_DO();

    void EndAction();
    void CheckFirstUpgrade();
    void ShowManualTimeEventBox();
    // Notes that the account has been led to its first gift box.
    static void CountGiftBoxInvitation();

    void OnFrame() override { ++iFPSChecker; }

private:
    void StartGradeUpShow(Node& decoration);
    void OfferCoinBoxTutorial();
    void OfferFirstGiftBox();

    Routine CheckFPSAndOffObject();
    Routine PlayCharacterAnimation();
    Routine ShowFamousUpgradeParticle();
    Routine ShowFamousUpgrade(Handle<Sprite> sprite);
    Routine PulseGlow(Handle<Sprite> sprite);
    Routine ShowManualTimeEventBox_Do();

    RoutineHandle thisPlaceRoutine;
    int iFPSWarnningCnt = 0;
    int iFPSChecker = 0;
    int iCheckFirst = 0;
};
