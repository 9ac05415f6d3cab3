#include "game/services/KeloADs.h"

void KeloADs::SendAnalyticsData_StartRewardedAD(int) {
    // UNBUILT
}

Routine KeloADs::GetReward_RewardedAD() {
    co_return;  // UNBUILT
}
