/*
 * Declares the component that shows the normal quest during a play and hands out its reward, with
 * separate ways to claim it plainly or in exchange for a video. Init() puts the instance where
 * Ins() finds it, so it has to run before other code calls in. After a rewarded video
 * KeloADs_Grants.cpp pays the player and then calls back here to close the reward panel.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/Arrangement.h"
#include "platform/Scene.h"

class ImageWidget;
class LabelWidget;

// The screens of the normal quest, which DB_Quest keeps. They stay away unless FLAG_NORMAL_QUEST_ON is set.
class UI_Quest_Normal : public Component {
public:
    // Unlike KeloADs::Ins(), this creates nothing; it relies on an earlier Init().
    static UI_Quest_Normal* Ins() { return Singleton<UI_Quest_Normal>::Registered(); }

    void Init() { Singleton<UI_Quest_Normal>::Register(this); }
    void Show_GenerateQuestNormal();
    void CheckQuestNormal_Die(int HIT, int COMBO, int COIN_THIS_STAGE, int PLAYING_TIME_SEC);
    void ShowQuest_NormalInfo();
    void ShowQuestRewardGet_Normal();
    void GetQuestReward_Normal();
    void GetQuestReward_Normal_AD();
    void GetQuestReward_Diamond_AD();
    void DismissQuestInfo();
    void DismissQuestInfo_InPlayingScene();
    void DismissQuestRewardGet_Normal();
    void DismissQuestRewardGet_Button_Normal();

    Handle<LabelWidget> Label_Playing_Quest_Info;  // Its parent is the line shown during a play.
    Handle<ImageWidget> spritePlayingQuestInfoGauge;

    Handle<Node> objQuestRewardGet_Normal, Obj_Button_Get_Reward_Normal, Obj_Button_Get_Reward_AD;
    Arrangement claim_alone, claim_beside_ad;
    Handle<LabelWidget> Label_Reward_Get_Title, Label_Reward_Get_Normal, Label_Reward_Get_Value_Normal;
    Handle<LabelWidget> Label_Reward_Get_Value_Normal_AD, Label_Reward_Get_Value_Normal_AD_Free;
    Handle<LabelWidget> Label_Reward_Get_Value_Diamond_AD, Label_Explanation_DoubleCoin;
    Handle<ImageWidget> Sprite_Reward_Multiple_Icon_Normal, Sprite_Get_Reward_AD_Icon, Sprite_Explanation_DoubleCoin;

private:
    void AdvertiseMissingCard();
    void ShowLine(std::function<std::string()> text, float fill);
};
