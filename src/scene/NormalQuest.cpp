/*
 * Builds the normal quest's progress line, its reward board and its two tiles for the end of a
 * game. UI_Quest_Normal sits on a hidden layer of its own, while the line and the tiles hang under
 * nodes that UI_Controller already holds, with their actions bound to the quest. Those nodes have
 * to exist before BuildNormalQuest runs.
 */
#include "game/rewards/UI_Quest_Normal.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "platform/Application.h"
#include "scene/RewardKit.h"
#include "scene/Screens.h"

namespace {

using Quest = UI_Quest_Normal;

void BuildLine(UI_Controller& ui, Quest& quest) {
    auto& line = Button(PixelSpace(*ui.UI_PLAY_TAB_PLAYING_TOP), "play.quest",
                        {.at = {3, 53}, .size = {120, 11}, .look = "ui_gauge", .hidden = true},
                        {&quest, &Quest::ShowQuest_NormalInfo});
    // The bar is 4 pixels smaller than the line in both directions, which leaves a frame of 2
    // pixels around it.
    quest.spritePlayingQuestInfoGauge = Image(line, "progress", {.sprite = "ui_gauge_blue", .size = {116, 7}});
    quest.Label_Playing_Quest_Info = Label(line, "quest", {.size = 6, .box = {112, 0}});
}

void BuildRewardBoard(Quest& quest) {
    quest.objQuestRewardGet_Normal = Group(quest, "reward", {.hidden = true});
    const ClaimBoard board =
        BuildClaimBoard(*quest.objQuestRewardGet_Normal, "quest", {&quest, &Quest::DismissQuestRewardGet_Normal}, {});
    quest.Label_Reward_Get_Title = board.title;
    quest.Sprite_Explanation_DoubleCoin = board.advert_icon;
    quest.Label_Explanation_DoubleCoin = board.advert_text;

    const Claim plain = PlainClaim(board.window, "quest.get", {&quest, &Quest::GetQuestReward_Normal});
    quest.Obj_Button_Get_Reward_Normal = plain.button;
    // Both arrangements of the one plain claim are kept, on its own and next to the advert's
    // claim, and both are derived from the button just built.
    quest.claim_alone = PlainClaimAlone(plain);
    quest.claim_beside_ad = PlainClaimBeside(plain);
    quest.Label_Reward_Get_Value_Normal = plain.amount;
    quest.Label_Reward_Get_Normal = plain.caption;
    quest.Sprite_Reward_Multiple_Icon_Normal = plain.badge;

    const Claim doubled = BetterClaim(board.window, "quest.double", {&quest, &Quest::GetQuestReward_Normal_AD});
    quest.Obj_Button_Get_Reward_AD = doubled.button;
    quest.Label_Reward_Get_Value_Normal_AD = doubled.amount;
    // This claim's caption goes to the field that ends in _Free, while the plain claim's caption
    // goes to Label_Reward_Get_Normal; the two sets of fields aren't named alike.
    quest.Label_Reward_Get_Value_Normal_AD_Free = doubled.caption;
    quest.Sprite_Get_Reward_AD_Icon = doubled.badge;

    // Visibility is settled here from the edition. The test is for inequality, so an edition added
    // later would hide this button too.
    auto& diamonds = Button(board.window, "quest.diamonds",
                            {.at = {0, -71},
                             .size = {64, 20},
                             .look = kGreen,
                             .icon = "icon_video",
                             .caption = true,
                             .text_size = 10,
                             .hidden = Application::BuiltEdition() != Edition::kFree},
                            {&quest, &Quest::GetQuestReward_Diamond_AD});
    Image(diamonds, "diamond", {.at = {22, 1}, .sprite = "icon_diamond"});
    // The diamond at 22 balances the video icon on the other side, so the caption goes back to the
    // middle.
    diamonds.label->GetNode().position.x = 0;
    quest.Label_Reward_Get_Value_Diamond_AD = diamonds.label;
}

}  // namespace

void BuildNormalQuest(UI_Controller& ui) {
    auto& quest = Layer(ui, "normal quest", kOrderWindows, true).Add<Quest>();
    ui.questNormal = quest;
    BuildLine(ui, quest);
    BuildRewardBoard(quest);

    // Only the reward tile gets a halo. It is built first so that the tile covers its centre.
    Halo(*ui.Button_UI_BOT_QuestReward, {}, kEndButtonSize);
    EndButton(*ui.Button_UI_BOT_QuestReward, "end.quest-reward", kYellow, "icon_scroll", &TD::QUEST_REWARD,
              {&quest, &Quest::ShowQuestRewardGet_Normal});
    // Wears the same icon as the reward tile, but opens the quest's information and not its
    // reward.
    EndButton(*ui.Button_UI_BOT_QuestReward_NotComplete, "end.quest", kDark, "icon_scroll", &TD::QUEST,
              {&quest, &Quest::ShowQuest_NormalInfo});
}
