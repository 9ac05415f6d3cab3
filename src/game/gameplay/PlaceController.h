#pragma once

#include "platform/Scene.h"

class PlaceManager;

// Shows the place behind the track, and raises its grade.
class PlaceController : public Component {
public:
    static constexpr const char* kTemplateFolder = "Prefab/Field_Prefab/";
    static constexpr int kOpponentCaller = 5;  // an opponent's place has no weather

    Handle<Node> currentFieldObject;
    int currentGeneratedPlaceIndex = -1;
    Handle<PlaceManager> placeManager;

    static PlaceController* Ins();

    // At the grade that the player has earned there.
    void SetPlace(int CALLER, int FIELD_NO);
    // FAKE_ONE_TIME leaves the profile's current grade alone; UPGRADE_EFFECT plays the grade-up show.
    void SetPlace(int CALLER, int FIELD_NO, int UPGRADE, bool FAKE_ONE_TIME, bool UPGRADE_EFFECT);
    // For a lesson: with every decoration, whatever the player has earned.
    void ShowFullyDecorated(int FIELD_NO) { SetPlace(8, FIELD_NO, 8, true, false); }
    void UpgradePlace(int UPGRADE);
    void UpgradePlace(int FIELD_NO, int UPGRADE);

    void SetUnderlineFull();
    void SetUnderline3Circle();

private:
    void ReplaceField(int FIELD_NO);
};
