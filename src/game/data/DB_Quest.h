#pragma once

#include <string>
#include <vector>

// The normal quest: one at a time for each account, drawn from tables of growing difficulty.
class DB_Quest {
public:
    // The upper bounds are excluded.
    struct Row {
        int type;  // A Goal::Type.
        int required_from;
        int required_below;
        int reward_type;
        int reward_from;
        int reward_below;
    };

    static void InitDB_Quest();
    static void LoadQuest();
    static void GenerateQuest();
    static std::string GetQuestInfo();
    static bool CheckQuestAchieved_Die(int hit, int combo, int coin_this_stage, int playing_time_sec);
    static void ResetQuest();

    // Progress towards the next quest, shared by every account on the device.
    static int QUEST_FOR_GENERATE_PLAY_COUNT();
    static int QUEST_FOR_GENERATE_TOTAL_HIT();
    static void SetQUEST_FOR_GENERATE_PLAY_COUNT(int count);
    static void SetQUEST_FOR_GENERATE_TOTAL_HIT(int hits);

    static inline std::vector<Row> arQuestType_Easy;
    static inline std::vector<Row> arQuestType_Normal;
    static inline std::vector<Row> arQuestType_Hard;
    static inline std::vector<Row> arQuestType_Extreme;

    static inline int iQuestType = -1;
    static inline int iQuestRequiredValue = -1;
    static inline int iQuestRewardType = -1;  // 1 coins, 2 diamonds.
    static inline int iQuestRewardValue = -1;
    static inline bool isQuestExist = false;
    static inline bool isQuestComplete = false;  // Achieved, its reward not yet collected.

private:
    static inline int iQuestForGenerate_PlayCount = -1;
    static inline int iQuestForGenerate_TotalHit = -1;
};
