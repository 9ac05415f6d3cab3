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

    // The trainer's demonstration (collection/TrainerDemo.cpp).
    void Tutorial_Start_Newbie_Teacher();
    void TeacherPlaying_1();
    void TeacherPlaying_2();
    void TeacherPlaying_3();
    void TeacherPlaying_4();
    Routine Tutorial_Start_Newbie_Teacher_Do();
    Routine ShowThankyouMessage();
    Routine TeacherPlaying_1_Do();
    Routine TeacherPlaying_3_Do();

    void ShowParticleCoinGenerating();
    void DismissParticleCoinGenerating_Do(float fBeforeDelay);
    void ShowParticleDiamond();
    void DismissParticleDiamond_Do(float fBeforeDelay);

    Handle<UI_Attendance> uiAttendance;
    Handle<Node> Obj_TimeEventBoxBoard;

protected:
    void OnWake() override;
};
