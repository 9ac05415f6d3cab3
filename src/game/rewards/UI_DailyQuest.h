#pragma once

#include "platform/Scene.h"

// The daily quests.
class UI_DailyQuest : public Component {
public:
    void CheckDailyQuestComplete(int MODE, int HIT);
};
