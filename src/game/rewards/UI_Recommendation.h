/*
 * Declares the referral panel, whose switch and reward settings are static so that other screens
 * can read them without an instance. UI_Sharing asks IsSwitchedOn() first and, if it holds, opens
 * this panel in place of its own link question.
 */
#pragma once

#include "platform/Scene.h"

class ImageWidget;
class LabelWidget;
class TextInput;

// The referral panel: invite friends, name whoever invited you, and collect the rewards. The server keeps the score.
class UI_Recommendation : public Component {
public:
    static UI_Recommendation* Ins() { return Singleton<UI_Recommendation>::Registered(); }
    static bool IsSwitchedOn();
    static bool PaysDiamonds();  // or coins
    static int RewardEach();

    // Has to run before anyone uses Ins(), which UI_Sharing dereferences without a check.
    void Init() { Singleton<UI_Recommendation>::Register(this); }
    void Show();
    void Dismiss();
    // Show() calls this on every opening, so that changed counters and language appear; it needs
    // all the widget handles below to be set.
    void InitText();
    void PressButton_RecommendGame();
    void Recommendation_Friend_Android();
    void Recommendation_Friend_iOS();
    void PressButton_FriendCoin_RegisteringRecommender();
    void PressButton_FriendCoin_GetRecommenderReward();

    Handle<TextInput> Input_RecommenderNickname;
    Handle<LabelWidget> Label_Recommendation_Title, Label_Recommendation_Info_1, Label_Recommendation_Info_2;
    Handle<LabelWidget> Label_Recommendation_NinameMy, Label_Recommendation_Btn_Recommend;
    Handle<LabelWidget> Label_Recommendation_Reward_Recommend, Label_Recommendation_Btn_Get_Reward;
    Handle<LabelWidget> Label_Recommendation_Register_Info, Label_Recommendation_Reward_Register;
    Handle<LabelWidget> Label_Recommendation_Btn_Register, Label_Reward_Value_My, Label_Reward_Value_Register;
    Handle<ImageWidget> Sprite_Reward_Icon_My, Sprite_Reward_Icon_Register;

private:
    // Fills in only what depends on the configuration and the profile; InitText() ends with it.
    void FillRewards();
};
