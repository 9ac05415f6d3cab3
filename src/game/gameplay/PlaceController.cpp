/*
 * Swaps the field behind the track and brings its grade, underline and camera filter into line.
 * The short SetPlace and UpgradePlace both end in the long SetPlace, which builds a field only
 * when the index changes and then hands the grade to that field's PlaceManager. UpgradePlace first
 * saves the grade and showers the reward.
 */
#include "game/gameplay/PlaceController.h"

#include <algorithm>

#include "game/data/DB_Place.h"
#include "game/frame/KeloCameraController.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/CoinShower.h"
#include "game/gameplay/PlaceManager.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "platform/Assets.h"
#include "platform/Templates.h"
#include "platform/Widgets.h"

namespace {

constexpr int kNoWeather = -1;

// Keeps the table lookups in range: -1 becomes place 0, and an index past the end becomes the last
// place.
int KnownPlace(int index) { return std::clamp(index, 0, DB_Place::kCount - 1); }

float ShowerSeconds(int coins) {
    if (coins >= 100) return 2;
    return coins >= 50 ? 1.5f : 1;
}

}  // namespace

PlaceController* PlaceController::Ins() { return Singleton<PlaceController>::FindOrCreate("Scene_Field_Controller"); }

void PlaceController::SetPlace(int /*CALLER*/, int FIELD_NO) {
    const int place = KnownPlace(FIELD_NO);
    // Passes 1 instead of its own caller number, so this path never counts as the opponent's and
    // keeps the weather.
    SetPlace(1, place, Profile().GetPlaceUpgrade(place), false, false);

    const std::string& icon = DB_Place::arPlaceData.at(place).PLACE_ICON_SPRITE_NAME;
    Ui().Sprite_Place_Upgrade_Info_Button->SetSprite(icon);
    UI_PlayEndBoard::Ins()->Sprite_Place_Upgrade_Info_Button_Play->SetSprite(icon);
}

void PlaceController::SetPlace(int CALLER, int FIELD_NO, int UPGRADE, bool FAKE_ONE_TIME, bool UPGRADE_EFFECT) {
    const int place = KnownPlace(FIELD_NO);
    if (place != currentGeneratedPlaceIndex) ReplaceField(place);
    if (!FAKE_ONE_TIME) Profile().CURRENT_PLACE_UPGRADE = UPGRADE;
    KeloCameraController::Ins()->InitMapCameraFilter(CALLER == kOpponentCaller ? kNoWeather : place, false);
    // There is no manager when the template could not be made or has none on it; the profile and
    // the filter are up to date by then.
    if (!placeManager) return;

    if (Play().BothButtonsPunch()) {
        SetUnderline3Circle();
    } else {
        SetUnderlineFull();
    }
    placeManager->SetUpgradePlace(UPGRADE, UPGRADE_EFFECT);
    // Comes last because the check may remove the camera filter and hide decorations that the
    // lines above have just set up.
    placeManager->CheckFPSAndOffObject_DO();
}

// Only one place's pictures are held at a time.
void PlaceController::ReplaceField(int FIELD_NO) {
    // Recorded before the field is built, so a failed build is not tried again until another place
    // has been asked for.
    currentGeneratedPlaceIndex = FIELD_NO;
    if (currentFieldObject) {
        // The old field has to be gone before the unload, or its pictures would still be in use.
        currentFieldObject->DestroyNow();
        Assets::UnloadUnused();
    }
    const DB_Place::PlaceData& place = DB_Place::arPlaceData.at(FIELD_NO);
    currentFieldObject = Templates::Instantiate(kTemplateFolder + place.PLACE_PREFAB_NAME, GetNode());
    placeManager = currentFieldObject ? currentFieldObject->Get<PlaceManager>() : nullptr;
    Ui().SetGauge_Combo_Possible_Color(place.PLACE_COMBO_GAGUE_COLOR);
}

void PlaceController::UpgradePlace(int UPGRADE) { UpgradePlace(Profile().CURRENT_PLACE_INDEX, UPGRADE); }

void PlaceController::UpgradePlace(int FIELD_NO, int UPGRADE) {
    // Also guards the reward table, where grade 1 reads element 0.
    if (UPGRADE < 1 || UPGRADE > DB_Place::kTopGrade) return;
    Profile().SaveAvailable_Place(FIELD_NO, UPGRADE);
    const int reward = KeloConfig::FAMOUS_UPGRADE_REWARD[UPGRADE - 1];
    ShowerCoins(reward, ShowerSeconds(reward));
    SetPlace(2, FIELD_NO, UPGRADE, false, true);
    KeloCameraController::Ins()->InitMapCameraFilter(FIELD_NO, true);  // some weather comes with a grade
}

void PlaceController::SetUnderlineFull() {
    if (placeManager) placeManager->SetUnderlineFull();
}

void PlaceController::SetUnderline3Circle() {
    if (placeManager) placeManager->SetUnderline3Circle();
}
