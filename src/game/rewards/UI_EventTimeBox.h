#pragma once

#include "platform/DateTime.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class UI_Attendance;

// The coin box, the clock that it shares with the attendance, and the coin and diamond effects.
class UI_EventTimeBox : public Component {
public:
    static constexpr DateTime ORIGIN_DATETIME = DateTime::UnixEpoch();

    Routine CheckBoxAvailable(int CALLER, int TYPE, bool IS_REAL_GET_REWARD, int REWARD_COIN);
    void ActionTimeEventBox();
    void ExitEventTimeBox();
    void ShowAttendancePanel();
    void ManualShowAttendanceOpen();
    void Tutorial_Start_Newbie_Teacher();

    void ShowParticleCoinGenerating();
    void DismissParticleCoinGenerating_Do(float fBeforeDelay);
    void ShowParticleDiamond();
    void DismissParticleDiamond_Do(float fBeforeDelay);

    Handle<UI_Attendance> uiAttendance;
    Handle<Node> Obj_TimeEventBoxBoard;

protected:
    void OnWake() override;
};
