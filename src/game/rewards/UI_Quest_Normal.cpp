/*
 * Shows the current quest during a play, creates the next one after enough plays, and hands out
 * the reward. The quest itself lives in DB_Quest; this code reads its state and turns it into a
 * line, a gauge and a reward popup. Show_GenerateQuestNormal prepares the line,
 * CheckQuestNormal_Die decides after a play whether the reward button appears, and the
 * GetQuestReward methods pay or start an ad. Coin amounts go through RewardTimes, so the popups
 * and the payment follow the same rule.
 */
#include "game/rewards/UI_Quest_Normal.h"

#include <algorithm>

#include "game/data/DB_Quest.h"
#include "game/frame/KeloConfig.h"
#include "game/online/OS_Support.h"
#include "game/rewards/Rewards.h"
#include "game/services/KeloADs.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"

namespace {

constexpr int kCoinQuest = 1, kDiamondQuest = 2;
constexpr int kPlaysPerQuest = 5;

// Special modes above 90 and plays with a newbie hit target still open neither show a quest nor
// complete one.
bool PlayCounts() {
    return KeloConfig::FLAG_NORMAL_QUEST_ON && Play().PLAY_MODE <= 90 && Play().PLAY_MODE_NEWBIE_NEED_HIT_CODE <= 0;
}

// Capped at 1, so a surplus in one share can't make up for a lack in the other.
float Share(int done, int needed) { return std::min(static_cast<float>(done) / static_cast<float>(needed), 1.0f); }

// The hits only move the gauge: it is the plays that bring the next quest.
float ProgressToNextQuest() {
    // The target for hits grows with the player's record. With a record of 70 it is 80, so 2 plays
    // of 5 and 40 hits give shares of 0.4 and 0.5, and the gauge stands at 0.45. Four plays with
    // all the hits reach 0.9, so the gauge is not full before the fifth play.
    const int best = Profile().HIT_TOP();
    const int hits = best < 50 ? 30 : best < 100 ? 80 : best < 200 ? 120 : best < 300 ? 160 : 200;
    return (Share(DB_Quest::QUEST_FOR_GENERATE_PLAY_COUNT(), kPlaysPerQuest) +
            Share(DB_Quest::QUEST_FOR_GENERATE_TOTAL_HIT(), hits)) /
           2;
}

// The extra is added before multiplying: a value of 10 with an extra of 2 at factor 4 gives 48,
// not 42. The 64-bit product is clamped to int.
int RewardTimes(int factor, int extra = 0) {
    return ClampToInt((int64_t{DB_Quest::iQuestRewardValue} + extra) * factor);
}

bool IsCoinQuestComplete() { return DB_Quest::isQuestComplete && DB_Quest::iQuestRewardType == kCoinQuest; }

}  // namespace

// Works through the states in order: a finished quest, one still being created, then a running
// one. A quest is generated only when none exists and five plays are counted, and its line is
// shown in the same call.
void UI_Quest_Normal::Show_GenerateQuestNormal() {
    if (!PlayCounts()) return;
    AdvertiseMissingCard();
    if (DB_Quest::isQuestComplete) return ShowLine([] { return Texts().QUEST_COMPLETE; }, 1);
    if (!DB_Quest::isQuestExist) {
        if (DB_Quest::QUEST_FOR_GENERATE_PLAY_COUNT() < kPlaysPerQuest) {
            // The line takes a function and not a string, so the label can ask for the text again,
            // for example after a change of language.
            return ShowLine([] { return Texts().QUEST_CREATING_NOW; }, ProgressToNextQuest());
        }
        DB_Quest::GenerateQuest();
    }
    if (DB_Quest::iQuestType == -1) return;

    // A quest with another reward type is hidden, as this code has no way to pay it.
    const bool pays = DB_Quest::iQuestRewardType == kCoinQuest || DB_Quest::iQuestRewardType == kDiamondQuest;
    SetActive(pays);
    if (pays) {
        ShowLine(DB_Quest::GetQuestInfo, 1);
    } else {
        DismissQuestInfo_InPlayingScene();
    }
}

void UI_Quest_Normal::AdvertiseMissingCard() {
    // The smallest card not owned is advertised, whatever larger ones the player has: with x4 but
    // no x2, it is x2. With all three the number is 0 and the panel is hidden.
    const int missing = Profile().INFINITY_DOUBLE_COIN() != 1      ? 2
                        : Profile().INFINITY_QUADRUPLE_COIN() != 1 ? 4
                        : Profile().INFINITY_OCTUPLE_COIN() != 1   ? 8
                                                                   : 0;
    CoinCard::Of(missing).Advertise(*Sprite_Explanation_DoubleCoin, *Label_Explanation_DoubleCoin);
    Label_Explanation_DoubleCoin->GetNode().Parent()->SetActive(missing != 0);
}

void UI_Quest_Normal::ShowLine(std::function<std::string()> text, float fill) {
    Label_Playing_Quest_Info->source = std::move(text);
    Label_Playing_Quest_Info->GetNode().Parent()->SetActive(true);
    spritePlayingQuestInfoGauge->fill_amount = fill;
}

void UI_Quest_Normal::CheckQuestNormal_Die(int HIT, int COMBO, int COIN_THIS_STAGE, int PLAYING_TIME_SEC) {
    if (!PlayCounts()) return;
    // A quest completed earlier keeps its button without a new check; the figures of this play are
    // tested only while it is still open.
    if (DB_Quest::isQuestComplete || DB_Quest::CheckQuestAchieved_Die(HIT, COMBO, COIN_THIS_STAGE, PLAYING_TIME_SEC)) {
        Ui().uiPlayEndPanel->ShowButton_QuestGetReward();
    } else {
        DismissQuestRewardGet_Button_Normal();
    }
}

void UI_Quest_Normal::ShowQuest_NormalInfo() {
    const TD& texts = Texts();
    if (Play().PLAY_MODE_NEWBIE_NEED_HIT_CODE != 0) return Ui().ShowToast(texts.TUTORIAL_LOCK_TOP_PANEL, 1.5f, false);
    if (!DB_Quest::isQuestExist) {
        UI_PopUp::MakePopUp_OK(texts.QUEST, texts.QUEST_CREATING_MANUAL);
        return;
    }
    const int factor = Profile().CoinCardFactor();
    const auto line = [&](const std::string& bound, int coins) {
        return "\n" + bound + " " + texts.REWARD + " : " + std::to_string(coins) + " " + texts.COIN;
    };
    UI_PopUp::MakePopUp_OK(texts.QUEST + " " + texts.TARGET,
                           "● " + texts.TARGET + " : " + Label_Playing_Quest_Info->Text() +
                               line(texts.MIN, RewardTimes(factor)) +
                               line(texts.MAX, factor > 1 ? RewardTimes(factor, 2) : RewardTimes(2)));
}

void UI_Quest_Normal::ShowQuestRewardGet_Normal() {
    SetActive(true);
    objQuestRewardGet_Normal->SetActive(true);
    Label_Reward_Get_Title->SetText(Texts().QUEST_REWARD_GET);
    AdvertiseMissingCard();
    // The labels and buttons below concern coin quests only; for other rewards the popup opens
    // without touching them.
    if (DB_Quest::iQuestRewardType != kCoinQuest) return;

    const int factor = Profile().CoinCardFactor();
    // The ad pays twice the value, which a card owner gets without it, so the button is shown only
    // at factor 1.
    Obj_Button_Get_Reward_AD->SetActive(factor == 1);
    (factor == 1 ? claim_beside_ad : claim_alone).Apply();
    // In the paid edition the same button leads to the shop, so it carries the icon of the x2
    // card.
    if (OS_Support::IsPaidEdition()) Sprite_Get_Reward_AD_Icon->SetSprite(CoinCard::Of(2).icon);
    ShowCardBadge(*Sprite_Reward_Multiple_Icon_Normal);
    Label_Reward_Get_Normal->SetText(Texts().GET);
    Label_Reward_Get_Value_Normal->SetText(Plus(RewardTimes(factor)));
    Label_Reward_Get_Value_Normal_AD->SetText(Plus(RewardTimes(2)));
    Label_Reward_Get_Value_Normal_AD_Free->SetText(Texts().FREE);
    Label_Reward_Get_Value_Diamond_AD->SetText(Plus(KeloConfig::AD_REWARDED_BASE_DIAMOND));
}

void UI_Quest_Normal::GetQuestReward_Normal() {
    if (!IsCoinQuestComplete()) return;
    // The amount is worked out from the quest's stored value, so it has to be paid before
    // ResetQuest.
    PayQuestCoins(RewardTimes(Profile().CoinCardFactor()));
    DB_Quest::ResetQuest();
    DismissQuestRewardGet_Normal();
    DismissQuestRewardGet_Button_Normal();
    PlayUiSound(KeloManagerSound::SOUND_QUEST_GET_REWARD);
}

void UI_Quest_Normal::GetQuestReward_Normal_AD() {
    // The paid edition closes the popup and leaves the quest unclaimed. Otherwise the doubled
    // amount is fixed here and handed to the ad, while the popup and the quest stay as they are.
    if (OS_Support::IsPaidEdition()) {
        GoToShop();
        DismissQuestRewardGet_Normal();
    } else if (IsCoinQuestComplete()) {
        KeloADs::Ins()->Show_Rewarded_Ads_Coin_Reward(KeloADs::kRewardQuestCoins, RewardTimes(2));
    }
}

void UI_Quest_Normal::GetQuestReward_Diamond_AD() {
    // Unlike the coin claims, this one doesn't ask for the reward type: a finished coin quest can
    // be exchanged for diamonds too.
    if (!DB_Quest::isQuestComplete) return;
    KeloADs::Ins()->Show_Rewarded_Ads_Diamond_Reward(KeloADs::kRewardQuestDiamonds,
                                                     KeloConfig::AD_REWARDED_BASE_DIAMOND);
}

// The popup goes too, or it would come back with this object in the middle of the next play.
void UI_Quest_Normal::DismissQuestInfo() { DismissQuestRewardGet_Normal(); }

// Hides only the line with its gauge; the component itself stays as it was.
void UI_Quest_Normal::DismissQuestInfo_InPlayingScene() {
    Label_Playing_Quest_Info->GetNode().Parent()->SetActive(false);
}

void UI_Quest_Normal::DismissQuestRewardGet_Normal() {
    // Switches off the whole component and not just the popup, so ShowQuestRewardGet_Normal has to
    // activate both again.
    SetActive(false);
    objQuestRewardGet_Normal->SetActive(false);
}

void UI_Quest_Normal::DismissQuestRewardGet_Button_Normal() { Ui().uiPlayEndPanel->DismissButton_QuestGetReward(); }
