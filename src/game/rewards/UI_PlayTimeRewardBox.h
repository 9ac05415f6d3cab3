#pragma once

#include "platform/Arrangement.h"
#include "platform/Scene.h"

class ImageAnimation;
class ImageWidget;
class LabelWidget;
class TweenAlpha;

// The result board's coin box. Time played fills it, a few times between two attendances.
class UI_PlayTimeRewardBox : public Component {
public:
    static constexpr float kFullGaugeWidth = 75;  // design pixels: the scene draws the gauge so long, and time fills it

    void Refresh();
    void Dismiss();
    void PressPlayTimeRewardBox();
    void Init_Info();
    void PressButton_Normal();
    void PressButton_Reward_ADS();
    // TYPE 1 is the plain claim; 2 follows an ad.
    void ProcessReceivingCoin(int TYPE);
    void PressDoubleCoinButton();
    void ExitPopUp();

    Handle<ImageWidget> uipriteBox, Sprite_Gauge_Bar;
    Handle<ImageAnimation> uiSpriteAnim;
    Handle<Node> objLightBox;
    Handle<TweenAlpha> tweenAlpha_Gauge_Bar;
    Handle<LabelWidget> Label_PlayingReward_GetCnt;

    Handle<Node> Obj_PopUp_Reward, Obj_Button_Left_Normal, Obj_Button_Right_AD, Obj_Button_Right_SHOP;
    Arrangement claim_alone;
    Handle<LabelWidget> Label_Title, Label_Multiple_Benefits_Text;
    Handle<LabelWidget> Label_Reward_Normal, Label_Reward_Multiple, Label_Reward_Paid;
    Handle<LabelWidget> Label_Button_Get_Normal, Label_Button_Get_Ads_Free;
    Handle<ImageWidget> Sprite_Multiple_Benefits_Icon, Sprite_Button_Get_Multiple;

private:
    void Explain();

    int iPressCntPlaytimeRewardBox = -1;  // The hint light stops once the player knows the box.
};
