/*
 * Copies an AI's settings between the named floats of AiProfile and the level arrays of AiSkill.
 * Two tables of member pointers, one for attacks and one for moves, say which three floats make up
 * a level. Skill reads through them and SetSkill writes through them, so both directions share one
 * mapping.
 */
#include "game/gameplay/AiProfile.h"

namespace {

using P = AiProfile;

// Names members of the class and not of one object, so the same constant row serves whichever
// profile is passed in.
struct LevelFields {
    float P::*success_rate;
    float P::*delay_min;
    float P::*delay_max;

    AiSkill::Level Read(const P& from) const { return {from.*success_rate, from.*delay_min, from.*delay_max}; }

    void Write(P& to, const AiSkill::Level& level) const {
        to.*success_rate = level.success_rate;
        to.*delay_min = level.delay_min;
        to.*delay_max = level.delay_max;
    }
};

// The row is the level, in the order of AiSkill::kLevelHits with the final one last: row 2 holds
// the _50 fields, and kLevelHits[2] is 50.
constexpr LevelFields kAttackFields[AiSkill::kLevels] = {
    {&P::fAI_Success_Rate_Attack_10, &P::fAI_Delay_Attack_Start_Min_10, &P::fAI_Delay_Attack_Start_Max_10},
    {&P::fAI_Success_Rate_Attack_30, &P::fAI_Delay_Attack_Start_Min_30, &P::fAI_Delay_Attack_Start_Max_30},
    {&P::fAI_Success_Rate_Attack_50, &P::fAI_Delay_Attack_Start_Min_50, &P::fAI_Delay_Attack_Start_Max_50},
    {&P::fAI_Success_Rate_Attack_100, &P::fAI_Delay_Attack_Start_Min_100, &P::fAI_Delay_Attack_Start_Max_100},
    {&P::fAI_Success_Rate_Attack_150, &P::fAI_Delay_Attack_Start_Min_150, &P::fAI_Delay_Attack_Start_Max_150},
    {&P::fAI_Success_Rate_Attack_Final, &P::fAI_Delay_Attack_Start_Min_Final, &P::fAI_Delay_Attack_Start_Max_Final},
};

constexpr LevelFields kMoveFields[AiSkill::kLevels] = {
    {&P::fAI_Success_Rate_Move_10, &P::fAI_Delay_Move_Start_Min_10, &P::fAI_Delay_Move_Start_Max_10},
    {&P::fAI_Success_Rate_Move_30, &P::fAI_Delay_Move_Start_Min_30, &P::fAI_Delay_Move_Start_Max_30},
    {&P::fAI_Success_Rate_Move_50, &P::fAI_Delay_Move_Start_Min_50, &P::fAI_Delay_Move_Start_Max_50},
    {&P::fAI_Success_Rate_Move_100, &P::fAI_Delay_Move_Start_Min_100, &P::fAI_Delay_Move_Start_Max_100},
    {&P::fAI_Success_Rate_Move_150, &P::fAI_Delay_Move_Start_Min_150, &P::fAI_Delay_Move_Start_Max_150},
    {&P::fAI_Success_Rate_Move_Final, &P::fAI_Delay_Move_Start_Min_Final, &P::fAI_Delay_Move_Start_Max_Final},
};

}  // namespace

AiSkill AiProfile::Skill() const {
    AiSkill skill;
    for (int level = 0; level < AiSkill::kLevels; ++level) {
        skill.attack[level] = kAttackFields[level].Read(*this);
        skill.move[level] = kMoveFields[level].Read(*this);
    }
    return skill;
}

// Two tables of six rows with three floats cover all 36 fields, so nothing of the old tuning
// remains.
void AiProfile::SetSkill(const AiSkill& skill) {
    for (int level = 0; level < AiSkill::kLevels; ++level) {
        kAttackFields[level].Write(*this, skill.attack[level]);
        kMoveFields[level].Write(*this, skill.move[level]);
    }
}
