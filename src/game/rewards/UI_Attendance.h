#pragma once

#include "platform/Scene.h"

// The panel of the seven daily rewards.
class UI_Attendance : public Component {
public:
    // The first week's specials; the server settings block replaces them.
    static inline int Attendance_Reward_Day_2_First = 150;
    static inline int Attendance_Reward_Day_2_First_Type = 1;
    static inline int Attendance_Reward_Day_2_First_Value = 1;
    static inline int Attendance_Reward_Day_7_First_Type = 2;
    static inline int Attendance_Reward_Day_7_First_Value = 200;

    void DismissPanel_Base(bool isCharacterShaderToGray);
};
