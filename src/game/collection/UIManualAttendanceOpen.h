#pragma once

#include "platform/Scene.h"

class LabelWidget;

// Points at the attendance clock.
class UIManualAttendanceOpen : public Component {
public:
    void ShowAttendancePanel();

    void OnStart() override;

    Handle<LabelWidget> Label_Attendance_Open;
};
