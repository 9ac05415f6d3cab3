#include "game/rewards/UI_EventTimeBox.h"

#include "game/rewards/UI_Attendance.h"
#include "game/ui/UI_Controller.h"

Routine UI_EventTimeBox::CheckBoxAvailable(int, int, bool, int) {
    // UNBUILT
    UI_Controller::Ins()->DismissProgressBar();
    co_return;
}

void UI_EventTimeBox::ActionTimeEventBox() {
    // UNBUILT
}

void UI_EventTimeBox::ExitEventTimeBox() {
    // UNBUILT
}

void UI_EventTimeBox::ShowAttendancePanel() {
    // UNBUILT
}

void UI_EventTimeBox::ManualShowAttendanceOpen() {
    // UNBUILT
}

void UI_EventTimeBox::ShowParticleCoinGenerating() {
    // UNBUILT
}

void UI_EventTimeBox::DismissParticleCoinGenerating_Do(float) {
    // UNBUILT
}

void UI_EventTimeBox::ShowParticleDiamond() {
    // UNBUILT
}

void UI_EventTimeBox::DismissParticleDiamond_Do(float) {
    // UNBUILT
}

void UI_EventTimeBox::OnWake() {
    // UNBUILT
    Node& parts = GetNode().Child("parts");
    parts.SetActive(false);
    uiAttendance = parts.Child("uiAttendance").Add<UI_Attendance>();
    uiAttendance->SetActive(false);
    Obj_TimeEventBoxBoard = parts.Child("Obj_TimeEventBoxBoard");
    Obj_TimeEventBoxBoard->SetActive(false);
}
