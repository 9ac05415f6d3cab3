#pragma once

#include <optional>

#include "platform/Arrangement.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class ButtonWidget;
class ImageWidget;
class LabelWidget;
class SC_Sandbag;
class SpriteAnimator;
struct GiftKind;
struct SpriteClip;

// The shop tab: the gift box, and the offers that the store sells. It sits on the panel that slides in.
class UI_MenuShop : public Component {
public:
    // ---- The offers (UI_MenuShop.cpp) ----

    static UI_MenuShop* Ins() { return Singleton<UI_MenuShop>::Find(); }
    // In percent, among the cards that the player can still buy.
    static int BestDiscount();

    void Init();
    void InitText();
    void ShowOwnedPerks();
    void RefreshInfo();
    void InitShopOut();
    // Offers the card of that factor; any other number shows the last card as owned.
    void ShowCoin_Multiple(int MULTIPLE);
    void DismissTrainerButton();

    void Purchase_Premium();
    void Purchase_Coin_x2();
    void Purchase_Coin_x4();
    void Purchase_Coin_x8();
    void Purchase_Diamond_500();
    void Purchase_Diamond_1000();
    void Purchase_Diamond_4000();
    void Purchase_Diamond_20000();
    void PressButton_FriendCoin_Show();
    void PressButton_FriendCoin_Exit();

    Handle<Node> Obj_Shop_Front;  // Everything that would hide a gift.
    Handle<Node> Object_TopADGoneText, Button_Friend_Coin;
    Handle<ButtonWidget> Button_Buy_Trainer, Button_Buy_Coin_x2, Button_Buy_Coin_x4, Button_Buy_Coin_x8;
    Handle<Node> Button_Buy_Trainer_Just_Button, Button_Buy_Coin_x8_Just_Button;
    Handle<LabelWidget> Label_Text_Friendshop_Coin, Label_Text_TopAdFree, Label_Text_Diamond_Title;
    Handle<LabelWidget> Label_Text_Trainer_Title, Label_Text_Trainer_Text, Label_Text_Trainer_Discount,
        Label_Text_Trainer_Price;
    Handle<LabelWidget> Label_Text_Coin_X2_Title, Label_Text_Coin_X2_Text, Label_Text_Coin_X2_Discount,
        Label_Text_Coin_X2_Price;
    Handle<LabelWidget> Label_Text_Coin_X4_Title, Label_Text_Coin_X4_Text, Label_Text_Coin_X4_Discount,
        Label_Text_Coin_X4_Price;
    Handle<LabelWidget> Label_Text_Coin_X8_Title, Label_Text_Coin_X8_Text, Label_Text_Coin_X8_Discount,
        Label_Text_Coin_X8_Price;
    Handle<LabelWidget> Label_Text_Diamond_500, Label_Text_Diamond_1000, Label_Text_Diamond_4000,
        Label_Text_Diamond_20000;
    Handle<LabelWidget> Label_Text_Diamond_Price_500, Label_Text_Diamond_Price_1000, Label_Text_Diamond_Price_4000,
        Label_Text_Diamond_Price_20000;

    // ---- The gift box (UI_MenuShop_Gacha.cpp). A KIND is a number of ItemKind. ----

    void OpenGachaBox();
    void OkGachaBox();
    void OkGachaBoxDontUseIt();
    // CALLER 1 stays in the shop, 2 is leaving it.
    void OkGachaBoxNext(int CALLER);
    // Any item of the kind that the box can give and the player lacks, or -1.
    static int GetMustNewGacha_Index(int KIND);
    void SetGachaResultInfo(int KIND, int INDEX);
    void ShowGacha_MustNewRate_Manual();
    void ShowReviewPopUpAfterGacha();

    int FORCE_GACHA_INDEX = -1;
    float fDelayGachaHitShowMax = 0.5f;

    Handle<SpriteAnimator> Sprite_Animator_GachaBox;
    Handle<Node> Button_Gacha_Open, Button_Gacha_OK, Button_Gacha_OK_DONT_UST_IT;
    Arrangement result_with_choice, result_alone;  // a new gift may be put away; a repeat is only taken
    Arrangement open_beside_friends, open_alone;   // the friends' button shows while referrals pay
    Handle<LabelWidget> Label_Gotcha_Need_Cost, Label_Text_Gacha_Open, Label_Text_Gacha_Ok, Label_Text_Gacha_Use;
    Handle<Node> Obj_NewGacha, Obj_Gauge_Must_New, Gacha_Type_Info, Object_GachaHitEffectPosition;
    Handle<ImageWidget> Sprite_Gauge_Must_New_Front, Sprite_GachaResult_Gift_Type_Icon;
    Handle<LabelWidget> Label_Gauge_Must_New, Label_GachaResult_Gift_Name;
    Handle<SC_Sandbag> Shop_Show_Sandbag;

protected:
    void OnFrame() override;

private:
    // Offers
    void WriteTrainerCard();
    void WriteCoinCards();
    void WriteDiamondPacks();

    int LC = -1;

    // Gift box
    enum class BoxState { kNone = -1, kTooDear, kAffordable, kOpening };

    void InitGiftBox();
    void StepGiftBox();
    void OpenGachaProcess();
    const GiftKind& ChooseKind(const GiftKind* must_new_kind);
    std::optional<int> ChooseItem(const GiftKind& kind, bool must_be_new) const;
    void PrepareReveal(int kind, int index);
    void AnimationEventDelegate(SpriteAnimator& animator, const SpriteClip& clip, int frameNum);
    void Reveal();
    void CelebrateNewGift();
    void CompensateRepeat();
    void ShowResultButtons();
    void ClearResult();
    void RefreshMustNewGauge();
    Routine AskForReview();

    BoxState gachaBoxState = BoxState::kNone;
    bool isGachaOpening = false;  // Until the result is closed.
    int iResultState = -1;        // The kind that was granted.
    bool isHitEffectShowing = false;
    float fDelayGachaHitShow = 0;
    int HIT_ARRAY_IDNEX = -1;
    int GACHA_PLACE_INDEX_NEW = -1;
    int iReviewAfterGacha = -1;
    int THIS_TIME_GACHA_TYPE = -1;
    int THIS_TIME_GACHA_INDEX = -1;  // What was equipped before the draw.
    bool is_first_draw_ = false;
};
