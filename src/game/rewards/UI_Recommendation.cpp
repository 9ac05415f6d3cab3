/*
 * Runs the referral panel: it fills in texts and reward amounts from KeloConfig and the profile,
 * and turns button presses into sharing or server requests. Show() refreshes the texts each time,
 * then makes the panel visible. The two server buttons first check the profile's counters or the
 * typed nickname and refuse with a popup; only a request that passes raises the progress bar and
 * goes to KeloServerAction. Nothing is paid here.
 */
#include "game/rewards/UI_Recommendation.h"

#include "game/frame/KeloConfig.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloAnalytics.h"
#include "game/services/KeloMobileServices.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"

namespace {

constexpr float kRequestSpinnerLimit = 5;

void Log(const char* event) { KeloAnalytics::Ins()->LogEvent(event); }

void Refuse(const std::string& reason) { UI_PopUp::MakePopUp_OK(Texts().RECOMMENDATION, reason); }

// Builds a progress note around the translated word for getting: Tally(3, 10) ends in "3 / 10)".
std::string Tally(int received, int most) {
    return "(" + Texts().GET + " " + std::to_string(received) + " / " + std::to_string(most) + ")";
}

}  // namespace

// The Android switch holds on every platform.
bool UI_Recommendation::IsSwitchedOn() { return KeloConfig::RECOMMENDATION_ON_ANDROID != 2; }

// Type 2 means diamonds and every other value means coins, so RewardEach() and the icons always
// follow the same choice.
bool UI_Recommendation::PaysDiamonds() { return KeloConfig::RECOMMENDATION_REWARD_TYPE == 2; }

int UI_Recommendation::RewardEach() {
    return PaysDiamonds() ? KeloConfig::RECOMMENDATION_REWARD_DIAMOND : KeloConfig::RECOMMENDATION_REWARD_COIN;
}

void UI_Recommendation::Show() {
    InitText();
    SetActive(true);
    Log("RECOMMENDATION_OPEN");
}

void UI_Recommendation::Dismiss() { SetActive(false); }

void UI_Recommendation::InitText() {
    const TD& texts = Texts();
    Input_RecommenderNickname->placeholder = texts.RECOMMENDATION_INPUT_RECOMMENDER_NICK;
    Label_Recommendation_Title->SetText(texts.RECOMMENDATION_TITLE_FRIENDSHIP_COIN);
    // The translated text has to leave a parenthesis open, because the count and the closing one
    // are appended here.
    Label_Recommendation_Info_1->SetText(texts.RECOMMENDATION_INFORMATION_1 +
                                         std::to_string(KeloConfig::RECOMMENDATION_MAX_REWARD_COUNT) + ")");
    Label_Recommendation_Info_2->SetText(texts.RECOMMENDATION_INFORMATION_2);
    Label_Recommendation_NinameMy->SetText(texts.NICKNAME_MY);
    Label_Recommendation_Btn_Recommend->SetText(texts.RECOMMENDATION);
    Label_Recommendation_Btn_Get_Reward->SetText(texts.GET_REWARDS);
    Label_Recommendation_Register_Info->SetText(texts.RECOMMENDATION_REGISTER_INFO);
    Label_Recommendation_Btn_Register->SetText(texts.RECOMMENDATION_REGISTER_RECOMMENDER);
    FillRewards();
}

// Inviter and invited are shown the same icon and amount, since both pairs of widgets are filled
// from the one RewardEach().
void UI_Recommendation::FillRewards() {
    for (ImageWidget* icon : {Sprite_Reward_Icon_My, Sprite_Reward_Icon_Register}) {
        icon->SetSprite(PaysDiamonds() ? "menu_ui_gold_03" : "menu_ui_gold_01");
    }
    for (LabelWidget* value : {Label_Reward_Value_My, Label_Reward_Value_Register}) {
        value->SetText(std::to_string(RewardEach()));
    }
    Label_Recommendation_Reward_Recommend->SetText(
        Tally(Profile().RECOMMENDATION_GET_REWARD(), KeloConfig::RECOMMENDATION_MAX_REWARD_COUNT));
    // Naming a recommender works once per player, hence the fixed maximum of 1.
    Label_Recommendation_Reward_Register->SetText(Tally(Profile().RECOMMENDATION_REGISTERATION(), 1));
}

// The popup's two buttons serve as a choice of the friend's platform: OK stands for Android and
// CANCEL for iOS, so cancelling here also starts a share.
void UI_Recommendation::PressButton_RecommendGame() {
    constexpr int kAndroidColor = 6;
    UI_PopUp::MakePopUp_OK_CANCEL(Texts().RECOMMENDATION, Texts().RECOMMENDATION_POPUP_FRIEND_OS, "Android",
                                  {this, &UI_Recommendation::Recommendation_Friend_Android}, "iOS",
                                  {this, &UI_Recommendation::Recommendation_Friend_iOS})
        ->SetButtonColor_OK(kAndroidColor)
        ->SetButtonColor_CANCEL(UI_PopUp::COLOR_BLUE);
    Log("RECOMMENDATION_START");
}

// The sharing service is told the friend's platform by number, 1 for Android and 2 for iOS.
void UI_Recommendation::Recommendation_Friend_Android() {
    KeloMobileServices::Ins()->SharingText_FriendRecommendation(1);
}

void UI_Recommendation::Recommendation_Friend_iOS() { KeloMobileServices::Ins()->SharingText_FriendRecommendation(2); }

void UI_Recommendation::PressButton_FriendCoin_RegisteringRecommender() {
    Log("RECOMMENDATION_REGISTERING_PUSH");
    if (Profile().RECOMMENDATION_REGISTERATION() == 1) return Refuse(Texts().RECOMMENDATION_REGISTER_ONLY_ONCE);
    const std::string& nickname = Input_RecommenderNickname->value;
    // An untouched field may hold its placeholder as the value, so that counts as empty. The
    // player's own nickname is refused too, which keeps players from naming themselves.
    if (nickname.empty() || nickname == Input_RecommenderNickname->placeholder ||
        nickname == OS_Support::GPGS_NICKNAME) {
        return Refuse(Texts().RECOMMENDATION_WRONG_NICKNAME);
    }
    Ui().ShowProgressBar(kRequestSpinnerLimit);
    KeloServerAction::Ins()->brakko_recommendation_register(nickname);
    Log("RECOMMENDATION_REGISTERING_START");
}

void UI_Recommendation::PressButton_FriendCoin_GetRecommenderReward() {
    Log("RECOMMENDATION_GET_REWARDED_PUSH");
    const int most = KeloConfig::RECOMMENDATION_MAX_REWARD_COUNT;
    // Both counters must have reached the maximum before the request is refused. With a maximum of
    // 10, a player with RECOMMENDATION_GET at 10 and RECOMMENDATION_GET_REWARD at 8 can still ask
    // the server.
    if (Profile().RECOMMENDATION_GET() >= most && Profile().RECOMMENDATION_GET_REWARD() >= most) {
        return Refuse(Texts().RECOMMENDATION_CANNOT_GET_REWARD_ANYMORE);
    }
    Ui().ShowProgressBar(kRequestSpinnerLimit);
    KeloServerAction::Ins()->brakko_recommendation_reward();
    Log("RECOMMENDATION_GET_REWARDED_START");
}
