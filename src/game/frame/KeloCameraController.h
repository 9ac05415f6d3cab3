#pragma once

#include "platform/Action.h"
#include "platform/CameraFilters.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

// Puts the full-screen effects on the camera and takes them off again.
class KeloCameraController : public Component {
public:
    static KeloCameraController* Ins();

    // The old television of the start. The profile's start reminders come just before it goes.
    void ShowGameStart_CameraFilter_TV_Vcr(float destroy_delay);

    void ShowCameraFilter_GiftBoxOpening();
    void ShowCameraFilter_NewGift();
    void DestroyCameraFilter_NewGift();

    // Sets the weather of a place (-1 has none). Unless forced, the same place again changes nothing.
    void InitMapCameraFilter(int place_no, bool is_force);
    void DestroyCameraFilterObject();

    // Waits, runs `method`, then removes the filter if it is still there.
    Routine DestroyCameraFilter(Handle<CameraFilter> filter, float destroy_delay, Action method = {});

    Handle<CameraFilter> OBJ_NEW_GIFT;
    Handle<CameraFilter> mapCameraFilter;
    int iBeforePlaceNo = -1;
};
