#include "game/rewards/UI_DailyQuest.h"

void UI_DailyQuest::CheckDailyQuestComplete(int, int) {
    // UNBUILT
}
