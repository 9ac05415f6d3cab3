/*
 * Opens the reward windows on top of the shop in each language and fails on any label whose text
 * is clipped. The game is prepared so that the windows have something to show: a quest, a full
 * play time box and a full must-new rate.
 */
#include "game/data/DB_Quest.h"
#include "game/rewards/Claims.h"
#include "game/rewards/UI_DailyQuest.h"
#include "game/rewards/UI_PlayTimeRewardBox.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/rewards/UI_Recommendation.h"
#include "game/ui/UI_PlayEndBoard.h"

namespace {

TEST(RewardScreens, HaveRoomForEveryLanguage) {
    Game game = AtMainMenu(
        {.driver = kFreeEdition, .profile = {{"GACHA_RANDOM_USING_COUNT", 2}, {"GACHA_MUST_NEW_RATE", 100}}});
    UI_Controller& ui = *UI_Controller::Ins();
    DB_Quest::GenerateQuest();
    KeloConfig::fDelayPlayTimeReward = 999;
    game.Click("tab.shop");
    game.WaitFor("shop.friends");

    // The windows lie over one another, and every label of each is checked.
    for (int language = 0; language < TD::kLanguageCount; ++language) {
        TD::Ins()->ResetLanguage(static_cast<TD::LANGUAGE_TYPE>(language), false);
        // The counts 0, 6 and 7 put the panel before the first day, before the seventh with its
        // special, and at the start of the second week.
        for (const int days_claimed : {0, 6, 7}) {
            Profile().SetATTENDANCE_DAY(days_claimed);
            CoinBox().ShowAttendancePanel();
            CoinBox().ActionTimeEventBox();
            ui.uiDailyQuest->ShowDailyQuest();
            ui.uiPlayEndPanel->uiPlayTimeRewardBox->PressPlayTimeRewardBox();
            ui.questNormal->ShowQuestRewardGet_Normal();
            UI_Recommendation::Ins()->Show();
            // Gives the windows time to lay out their new texts before the labels are read.
            game.Wait(0.2);
            for (const SeenLabel& label : game.Labels()) {
                EXPECT_FALSE(label.clipped)
                    << TD::LanguageName(TD::LANGUAGE) << ' ' << label.name << ": " << label.text;
            }
        }
    }
}

}  // namespace
