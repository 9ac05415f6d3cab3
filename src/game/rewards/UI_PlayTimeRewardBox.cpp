/*
 * Shows the coin box that fills with play time, and pays it out when the player claims it. The
 * fill level lives in KeloConfig::fDelayPlayTimeReward, and each claim sets it back to zero. A
 * press on the box leads to the daily-limit notice, the claim popup or a short explanation.
 * Payment goes through ProcessReceivingCoin, where Payout sets the amount from the player's coin
 * card and from whether an ad was watched; the labels in Init_Info must agree with it.
 */
#include "game/rewards/UI_PlayTimeRewardBox.h"

#include <algorithm>

#include "game/frame/KeloConfig.h"
#include "game/gameplay/CoinShower.h"
#include "game/online/OS_Support.h"
#include "game/rewards/Rewards.h"
#include "game/services/KeloADs.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "game/ui/UI_Toast.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "platform/Widgets.h"

namespace {

constexpr char kHintCountKey[] = "iPressCntPlaytimeRewardBox";
constexpr int kHintsWhileFilling = 5, kHintsOnPress = 3;
constexpr int kPlainClaim = 1, kAfterAd = 2;

std::string Title() { return Texts().PLAY_PASSION + " " + Texts().REWARD; }

float Cooltime() { return static_cast<float>(KeloConfig::PLAYTIME_REWARD_COOLTIME); }

bool IsFull() { return KeloConfig::fDelayPlayTimeReward >= Cooltime(); }

// Whole pixels, and never under 5, so that a sliver shows from the start. With a cooltime of 300,
// a time of 120 gives 30 pixels, while 10 gives 2 and is raised to 5. Testing for a full box first
// also keeps a cooltime of 0 out of the division.
float GaugeWidth() {
    constexpr float kFull = UI_PlayTimeRewardBox::kFullGaugeWidth;
    return IsFull() ? kFull
                    : std::clamp(std::trunc(KeloConfig::fDelayPlayTimeReward * kFull / Cooltime()), 5.0f, kFull);
}

// Multiplied in 64 bits and then clamped, so a large setting can't overflow.
int BaseTimes(int times) { return ClampToInt(int64_t{KeloConfig::PLAYTIME_REWARD_COIN_MULTIPLE} * times); }

// Three rolls in four come from the lower part of the range. With a minimum of 10 and a maximum of
// 24, the lower roll is given the bounds 10 and 17, the upper one 16 and 25. The sum for
// above_most is done in 64 bits, since adding 1 to the largest int would overflow.
int RollCoins() {
    constexpr float kLowShare = 0.7f;
    const int most = KeloConfig::PLAYTIME_REWARD_COIN_MAX;
    const int above_most = ClampToInt(most + int64_t{1});
    if (Random::Float(0, 1) <= 0.75f) {
        return Random::Int(KeloConfig::PLAYTIME_REWARD_COIN_MIN,
                           TruncateToInt(kLowShare * static_cast<float>(above_most)));
    }
    return Random::Int(TruncateToInt(kLowShare * static_cast<float>(most)), above_most);
}

// An ad is worth as much as the x4 card.
int Payout(int type) {
    // The larger factor wins and they don't multiply, so an ad adds nothing to an x4 or x8 card.
    // With a base of 30, factors 2, 4 and 8 pay 30, 60 and 120. Only factor 1 rolls, and the
    // result is at least 1 coin.
    const int factor = std::max(Profile().CoinCardFactor(), type == kAfterAd ? 4 : 1);
    return std::max(factor > 1 ? BaseTimes(factor / 2) : RollCoins(), 1);
}

}  // namespace

void UI_PlayTimeRewardBox::Refresh() {
    // -1 means not read yet; the stored count is loaded on the first refresh.
    if (iPressCntPlaytimeRewardBox == -1) iPressCntPlaytimeRewardBox = Prefs::GetInt(kHintCountKey);
    if (IsFull()) {
        uiSpriteAnim->Play();
    } else {
        RestCoinBox(*uipriteBox, *uiSpriteAnim);
    }
    Sprite_Gauge_Bar->size.x = GaugeWidth();
    tweenAlpha_Gauge_Bar->duration = IsFull() ? 0.2f : 1;
    objLightBox->SetActive(IsFull() || iPressCntPlaytimeRewardBox < kHintsWhileFilling);
    Label_PlayingReward_GetCnt->SetText("[b]" + std::to_string(Profile().PLAYING_REWARD_GET_COUNT()) + "/" +
                                        std::to_string(KeloConfig::PLAYTIME_REWARD_DAILY_LIMIT));
    SetActive(true);
}

void UI_PlayTimeRewardBox::Dismiss() { SetActive(false); }

void UI_PlayTimeRewardBox::PressPlayTimeRewardBox() {
    // Tested before the fill level, so a full box can't be claimed beyond the daily limit.
    if (Profile().PLAYING_REWARD_GET_COUNT() >= KeloConfig::PLAYTIME_REWARD_DAILY_LIMIT) {
        UI_PopUp::MakePopUp_OK(Title(), Texts().PLAYING_REWARD_ALREADY_GOT_ALL);
    } else if (IsFull()) {
        Init_Info();
        Obj_PopUp_Reward->SetActive(true);
    } else {
        Explain();
    }
}

void UI_PlayTimeRewardBox::Explain() {
    Ui().ShowToast(UI_Toast::TOAST_POSITION_TOP,
                   "[55ff55]" + Title() + " : " + Texts().PLAYTIME_REWARD_BOX_INFO + "[ffffff]", 3, false);
    // The first three presses on a box that is still filling light it up again; later ones only
    // bring the toast.
    const int hints = Prefs::GetInt(kHintCountKey);
    if (hints >= kHintsOnPress) return;
    Prefs::SetInt(kHintCountKey, hints + 1);
    objLightBox->SetActive(true);
}

void UI_PlayTimeRewardBox::Init_Info() {
    const int factor = Profile().CoinCardFactor();
    const int most = KeloConfig::PLAYTIME_REWARD_COIN_MAX;
    // An ad pays as factor 4, so it is offered only to players with a factor of 1 or 2.
    const bool offers_ad = !OS_Support::IsPaidEdition() && factor <= 2;
    const bool offers_shop = OS_Support::IsPaidEdition() && factor == 1;

    Label_Title->SetText(Title());
    CoinCard::Of(factor * 2).Advertise(*Sprite_Multiple_Benefits_Icon, *Label_Multiple_Benefits_Text);
    // The popup advertises the next card up, and nothing lies above x8.
    Label_Multiple_Benefits_Text->GetNode().Parent()->SetActive(factor < 8);
    ShowCardBadge(*Sprite_Button_Get_Multiple);

    Label_Reward_Normal->SetText(factor == 1   ? Plus(KeloConfig::PLAYTIME_REWARD_COIN_MIN, most)
                                 : factor == 2 ? Plus(most) + "x2"
                                               : Plus(BaseTimes(factor / 2)));
    // This is what Payout gives after an ad: factor 4, halved to twice the base.
    Label_Reward_Multiple->SetText(Plus(BaseTimes(2)));
    Label_Reward_Paid->SetText(Plus(factor == 2 ? BaseTimes(1) : ClampToInt(int64_t{most} * 2)));
    Label_Button_Get_Normal->SetText(Texts().GET);
    Label_Button_Get_Ads_Free->SetText(Texts().FREE);

    Obj_Button_Right_AD->SetActive(offers_ad);
    Obj_Button_Right_SHOP->SetActive(offers_shop);
    if (!offers_ad && !offers_shop) claim_alone.Apply();
}

void UI_PlayTimeRewardBox::PressButton_Normal() { ProcessReceivingCoin(kPlainClaim); }

// Leaves the box full; the claim after the ad is ProcessReceivingCoin with TYPE 2.
void UI_PlayTimeRewardBox::PressButton_Reward_ADS() { KeloADs::Ins()->Show_Rewarded_Ads_PlayTime_Coin_Reward(); }

void UI_PlayTimeRewardBox::ProcessReceivingCoin(int TYPE) {
    if (!IsFull()) return;
    // Emptied before the payment, so a second call for the same filling stops at the test above.
    KeloConfig::fDelayPlayTimeReward = 0;
    ExitPopUp();

    const int coins = Payout(TYPE);
    ShowerCoins(coins, coins < 10 ? 0.3f : coins < 30 ? 0.6f : 1);
    Profile().SetPLAYING_REWARD_GET_COUNT(Profile().PLAYING_REWARD_GET_COUNT() + 1);
    ToastGain(coins, Texts().COIN);
    Refresh();
    KeloADs::Ins()->Reset_Cooltime_Interstitial();
    // The refresh just before has loaded the counter, so this counts on from the stored value and
    // not from -1.
    Prefs::SetInt(kHintCountKey, ++iPressCntPlaytimeRewardBox);
    // Has to follow Refresh, which lights the box again while the count is under 5.
    objLightBox->SetActive(false);
}

void UI_PlayTimeRewardBox::PressDoubleCoinButton() {
    Ui().FLAG_TUTORAL = UI_Controller::kAttendanceGuideDue;
    GoToShop();
    ExitPopUp();
}

void UI_PlayTimeRewardBox::ExitPopUp() { Obj_PopUp_Reward->SetActive(false); }
