/*
 * Labels the attendance hint, and on a press opens the panel and removes itself.
 */
#include "game/collection/UIManualAttendanceOpen.h"

#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

void UIManualAttendanceOpen::OnStart() { Label_Attendance_Open->SetText(Texts().MANUAL_ATTENDANCE_OPEN); }

void UIManualAttendanceOpen::ShowAttendancePanel() {
    Ui().ShowAttendancePanel();
    GetNode().Destroy();
}
