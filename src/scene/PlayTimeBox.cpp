/*
 * Builds the play-time reward in two places: a chest button with a gauge on the normal result
 * panel, and a claim board in a window layer of its own. Both halves store their widgets in one
 * box component, which also receives the button presses. The result board must be built first,
 * since the box is placed inside its normal panel and handed back to it. The popup layer has to
 * exist before the claim board is filled.
 */
#include "game/rewards/UI_PlayTimeRewardBox.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "scene/RewardKit.h"
#include "scene/Screens.h"

namespace {

using Box = UI_PlayTimeRewardBox;

void BuildButton(Box& box) {
    constexpr Vec2 kSize{56, 40};
    constexpr float kGaugeWidth = 44;
    box.objLightBox = Halo(box, {}, kSize);
    auto& button =
        Button(box, "end.play-time", {.size = kSize, .look = "ui_panel"}, {&box, &Box::PressPlayTimeRewardBox});
    box.uipriteBox = Image(button, "chest", {.at = {-10, 7}});
    box.uiSpriteAnim = AnimateChest(*box.uipriteBox);
    Image(button, "flame", {.at = {15, 11}, .sprite = "mini_flame"});
    box.Label_PlayingReward_GetCnt = Label(button, "boxes opened", {.at = {15, 0}, .size = 7, .box = {20, 0}});

    auto& well = Image(button, "well", {.at = {0, -12}, .sprite = "ui_gauge", .size = {kGaugeWidth + 4, 9}});
    // The pivot sits on the bar's left end, so a change of width moves only the right end. The
    // well is 48 wide for a full bar of 44, which leaves 2 pixels at either side.
    box.Sprite_Gauge_Bar = Image(well, "bar",
                                 {.at = {-kGaugeWidth / 2, 0},
                                  .sprite = "ui_gauge_gold",
                                  .size = {Box::kFullGaugeWidth, 5},
                                  .pivot = {0, 0.5f}});
    // Lets the bar's width stay in units of kFullGaugeWidth while a full bar shows as 44 pixels:
    // half of kFullGaugeWidth covers 22.
    box.Sprite_Gauge_Bar->GetNode().scale.x = kGaugeWidth / Box::kFullGaugeWidth;
    box.tweenAlpha_Gauge_Bar = Swing<TweenAlpha>(*box.Sprite_Gauge_Bar, 0.5f, 1.0f, 1);
}

void BuildBoard(Box& box) {
    const Action to_shop{&box, &Box::PressDoubleCoinButton};
    const ClaimBoard board = BuildClaimBoard(*box.Obj_PopUp_Reward, "play-time", {&box, &Box::ExitPopUp}, to_shop);
    box.Label_Title = board.title;
    box.Sprite_Multiple_Benefits_Icon = board.advert_icon;
    box.Label_Multiple_Benefits_Text = board.advert_text;

    const Claim plain = PlainClaim(board.window, "play-time.get", {&box, &Box::PressButton_Normal});
    box.Obj_Button_Left_Normal = plain.button;
    box.claim_alone = PlainClaimAlone(plain);
    box.Label_Reward_Normal = plain.amount;
    box.Label_Button_Get_Normal = plain.caption;
    box.Sprite_Button_Get_Multiple = plain.badge;

    const Claim by_ad = BetterClaim(board.window, "play-time.double", {&box, &Box::PressButton_Reward_ADS});
    box.Obj_Button_Right_AD = by_ad.button;
    box.Label_Reward_Multiple = by_ad.amount;
    box.Label_Button_Get_Ads_Free = by_ad.caption;

    const Claim by_card = BetterClaim(board.window, "play-time.shop", to_shop, "up_menu_double_02");
    box.Obj_Button_Right_SHOP = by_card.button;
    box.Label_Reward_Paid = by_card.amount;
    // The box keeps no handle to this caption, so its text comes from a translation source set
    // here.
    by_card.caption.source = Translated(&TD::MAIN_BUTTON_SHOP);
}

}  // namespace

void BuildPlayTimeBox(UI_Controller& ui) {
    UI_PlayEndBoard& result = *ui.uiPlayEndPanel;
    auto& box = Group(PixelSpace(*result.Obj_ResultPanel_Normal), "play-time box", {.at = {106, 1}}).Add<Box>();
    result.uiPlayTimeRewardBox = box;
    BuildButton(box);
    box.Obj_PopUp_Reward = Layer(ui, "play-time reward", kOrderWindows, true);
    BuildBoard(box);
}
