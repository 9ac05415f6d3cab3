/*
 * Holds one fighter's AI tuning as separate named floats, which Skill gathers into level arrays
 * and SetSkill fills from them.
 */
#pragma once

#include "game/gameplay/AiSkill.h"

// A fighter's AI settings, one by one for tuning and as a whole for the driver. The initial ones are the league's.
struct AiProfile {
    // The suffix is the level's hit limit from AiSkill. Chances fall from 0.98 to 0.7, so the AI
    // errs more as its hits grow.
    float fAI_Success_Rate_Attack_10 = 0.98f;
    float fAI_Success_Rate_Attack_30 = 0.95f;
    float fAI_Success_Rate_Attack_50 = 0.85f;
    float fAI_Success_Rate_Attack_100 = 0.8f;
    float fAI_Success_Rate_Attack_150 = 0.75f;
    float fAI_Success_Rate_Attack_Final = 0.7f;

    // Seconds, from which each level has its own range. They start out equal, so at first only the
    // success rate sets the levels apart.
    float fAI_Delay_Attack_Start_Min_10 = 0.16f, fAI_Delay_Attack_Start_Max_10 = 0.3f;
    float fAI_Delay_Attack_Start_Min_30 = 0.16f, fAI_Delay_Attack_Start_Max_30 = 0.3f;
    float fAI_Delay_Attack_Start_Min_50 = 0.16f, fAI_Delay_Attack_Start_Max_50 = 0.3f;
    float fAI_Delay_Attack_Start_Min_100 = 0.16f, fAI_Delay_Attack_Start_Max_100 = 0.3f;
    float fAI_Delay_Attack_Start_Min_150 = 0.16f, fAI_Delay_Attack_Start_Max_150 = 0.3f;
    float fAI_Delay_Attack_Start_Min_Final = 0.16f, fAI_Delay_Attack_Start_Max_Final = 0.3f;

    float fAI_Success_Rate_Move_10 = 0.98f;
    float fAI_Success_Rate_Move_30 = 0.95f;
    float fAI_Success_Rate_Move_50 = 0.85f;
    float fAI_Success_Rate_Move_100 = 0.8f;
    float fAI_Success_Rate_Move_150 = 0.75f;
    float fAI_Success_Rate_Move_Final = 0.7f;

    float fAI_Delay_Move_Start_Min_10 = 0.1f, fAI_Delay_Move_Start_Max_10 = 0.17f;
    float fAI_Delay_Move_Start_Min_30 = 0.1f, fAI_Delay_Move_Start_Max_30 = 0.17f;
    float fAI_Delay_Move_Start_Min_50 = 0.1f, fAI_Delay_Move_Start_Max_50 = 0.17f;
    float fAI_Delay_Move_Start_Min_100 = 0.1f, fAI_Delay_Move_Start_Max_100 = 0.17f;
    float fAI_Delay_Move_Start_Min_150 = 0.1f, fAI_Delay_Move_Start_Max_150 = 0.17f;
    float fAI_Delay_Move_Start_Min_Final = 0.1f, fAI_Delay_Move_Start_Max_Final = 0.17f;

    // Returns a copy: later changes to these fields need another call to reach its user.
    AiSkill Skill() const;
    void SetSkill(const AiSkill& skill);
};
