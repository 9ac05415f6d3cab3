#include "game/rewards/UI_DailyQuest.h"
#include "game/rewards/UI_PlayTimeRewardBox.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

// The three quest buttons under the result board have their slots in the row already; fill them with an EndButton.
void BuildQuests(UI_Controller& ui) {
    // UNBUILT
    ui.uiDailyQuest = Layer(ui, "daily quests", kOrderWindows, true).Add<UI_DailyQuest>();
    ui.questNormal = Layer(ui, "normal quest", kOrderWindows).Add<UI_Quest_Normal>();
    ui.uiPlayEndPanel->uiPlayTimeRewardBox = PixelSpace(*ui.uiPlayEndPanel).Add<UI_PlayTimeRewardBox>();
}
