/*
 * Adds filter components to the camera's node and removes them after a delay or on a change of
 * place. Timed effects each start a DestroyCameraFilter routine, while the weather stays until
 * InitMapCameraFilter or DestroyCameraFilterObject takes it off. Filters are kept as handles,
 * which are tested before use because another path may have removed the filter first.
 */
#include "game/frame/KeloCameraController.h"

#include "game/data/DB_PlayerGameData.h"

namespace {

constexpr float kBoxOpeningSeconds = 1.6f;
constexpr float kNewGiftSeconds = 5;
constexpr int kRainyPlace = 8;
constexpr int kSnowyPlace = 14;

void Remove(const Handle<CameraFilter>& filter) {
    if (filter) filter->DestroyComponentNow();
}

WeatherFilter& AddRain(Node& camera) {
    auto& rain = camera.Add<RainFilter>();
    rain.fade = 0.9f;
    rain.intensity = 1;
    rain.direction_x = 0;
    rain.size = 1.5f;
    rain.speed = 0.367f;
    return rain;
}

WeatherFilter& AddSnow(Node& camera) {
    auto& snow = camera.Add<SnowFilter>();
    snow.near = -0.363f;
    snow.far = 0.634f;
    snow.fade = 1;
    snow.intensity = 0.6f;
    snow.size = 2;
    snow.speed = 0.209f;
    return snow;
}

}  // namespace

KeloCameraController* KeloCameraController::Ins() { return Singleton<KeloCameraController>::Find(); }

void KeloCameraController::ShowGameStart_CameraFilter_TV_Vcr(float destroy_delay) {
    const Action remind = {DB_PlayerGameData::Ins(), &DB_PlayerGameData::CheckGameStartCount};
    StartRoutine(DestroyCameraFilter(GetNode().Add<OldTvFilter>(), destroy_delay, remind));
}

void KeloCameraController::ShowCameraFilter_GiftBoxOpening() {
    auto& flash = GetNode().Add<FlashFilter>();
    flash.size = 2;
    flash.speed = 10;
    StartRoutine(DestroyCameraFilter(flash, kBoxOpeningSeconds));

    // The quake is a filter of its own with its own routine; equal delays make it end together
    // with the flash.
    auto& quake = GetNode().Add<QuakeFilter>();
    quake.x = quake.y = 0.006f;
    StartRoutine(DestroyCameraFilter(quake, kBoxOpeningSeconds));
}

void KeloCameraController::ShowCameraFilter_NewGift() {
    OBJ_NEW_GIFT = GetNode().Add<FlashFilter>();
    StartRoutine(DestroyCameraFilter(OBJ_NEW_GIFT, kNewGiftSeconds));
}

// May come before the timed routine has finished; that routine then finds the handle empty and
// does nothing more.
void KeloCameraController::DestroyCameraFilter_NewGift() { Remove(OBJ_NEW_GIFT); }

void KeloCameraController::InitMapCameraFilter(int place_no, bool is_force) {
    // The snowy place depends on its upgrade as well as its number, so an upgrade made while there
    // shows only with is_force.
    if (!is_force && place_no == iBeforePlaceNo) return;
    iBeforePlaceNo = place_no;
    // The old weather has to go first, since mapCameraFilter can hold only one filter and would
    // lose track of it.
    DestroyCameraFilterObject();

    if (place_no == kRainyPlace) {
        mapCameraFilter = AddRain(GetNode());
    } else if (place_no == kSnowyPlace && DB_PlayerGameData::Ins()->GetPlaceUpgrade(kSnowyPlace) > 0) {
        mapCameraFilter = AddSnow(GetNode());
    }
}

// Leaves iBeforePlaceNo as it is, so an unforced InitMapCameraFilter for the same place does not
// bring the weather back.
void KeloCameraController::DestroyCameraFilterObject() { Remove(mapCameraFilter); }

Routine KeloCameraController::DestroyCameraFilter(Handle<CameraFilter> filter, float destroy_delay, Action method) {
    co_await Seconds(destroy_delay);
    method();
    Remove(filter);
}
