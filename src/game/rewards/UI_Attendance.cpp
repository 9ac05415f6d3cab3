#include "game/rewards/UI_Attendance.h"

void UI_Attendance::DismissPanel_Base(bool) {
    // UNBUILT
}
