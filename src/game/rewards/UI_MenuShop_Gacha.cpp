/*
 * Runs the gift box from the press on the open button to the closing of the result. The gift is
 * chosen and bought before the box starts to shake: OpenGachaProcess draws a kind, then an item,
 * and PrepareReveal loads the result. The opening clip drives the rest through its frame events,
 * which call Reveal and ShowResultButtons, until OkGachaBox or OkGachaBoxDontUseIt closes the
 * result. The must-new rate in the profile links these steps: once the gift is bought, a rate
 * below 1 means that it was new.
 */
#include "game/rewards/UI_MenuShop.h"

#include "game/frame/GControl.h"
#include "game/frame/KeloCameraController.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloGlobal.h"
#include "game/gameplay/SC_EffectController.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/online/OS_Support.h"
#include "game/rewards/GiftKind.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Widgets.h"

namespace {

constexpr char kOpeningClip[] = "Gacha_Open_1";
constexpr char kReviewAskedKey[] = "REVIEW_AFTER_NEW_GACHA";
// Exclusive, and draws start at 1: a first character that is drawn rather than forced is one of
// items 1 to 25.
constexpr int kFirstCharacterBound = 26;
constexpr int kMostBoundRedraws = 999;
// Compared with the position in the account's sequence, not with a count of boxes. A plain box
// takes one step for the kind and one for the item, so the position is 2, 4 and 6 after the first
// three boxes, and the third is the first to pass.
constexpr int kDrawsBeforeReview = 5;

// An account's first gifts, by its position in the sequence after the draw of the kind.
struct ScriptedDraw {
    // Inclusive. The first row that reaches the position wins, so the rows must stay in ascending
    // order.
    int up_to_position;
    int kind;
    // A reference, so the setting is read when a gift is drawn and a value loaded after start-up
    // still counts.
    const int& forced_item;
};

// With one step for the kind and one for the item, the first three boxes meet this table at
// positions 1, 3 and 5, which gives a character, a sandbag and a hit. Redraws use up steps too and
// can carry an account past a row.
constexpr ScriptedDraw kScript[] = {
    {1, ItemKind::kCharacter, KeloConfig::SHOP_GACHA_FIRST_TIME_CHARACTER},
    {3, ItemKind::kSandbag, KeloConfig::SHOP_GACHA_FIRST_TIME_SANDBAG},
    {5, ItemKind::kHit, KeloConfig::SHOP_GACHA_FIRST_TIME_HIT},
};

// The rate is a percentage: 35 gives a chance of 0.35.
float MustNewChance() { return static_cast<float>(Profile().GACHA_MUST_NEW_RATE()) * 0.01f; }

// Every repeat raises the rate and a new gift resets it.
bool LastGiftWasNew() { return Profile().GACHA_MUST_NEW_RATE() < 1; }

// Stored with the price, since the game may be closed while the box shakes. The status bar waits for the reveal.
void PayForRepeat() {
    // The old balance goes back on the status bar after the diamonds are added. With 40 diamonds
    // and a gift of 5, the profile holds 45 while the bar shows 40, until CompensateRepeat writes
    // the real balance.
    const int before = Profile().DIAMOND();
    Profile().AddDiamonds(KeloConfig::SHOP_GACHA_SAME_ADD_DIAMOND);
    Ui().SetLabelDiamond(before);
}

template <class T>
T AnyOf(const std::vector<T>& choices, T none) {
    return choices.empty() ? none : Random::OneOf(choices);
}

// Not drawn from the account's sequence.
const GiftKind* DrawMustNewKind() {
    // Null means that the ordinary weighted draw stands. Right after a new gift the rate is below
    // 1 and there is no must-new chance; at a rate of 30, a roll of 0.29 passes and 0.30 does not.
    if (LastGiftWasNew() || Random::Float(0, 1) >= MustNewChance()) return nullptr;
    std::vector<const GiftKind*> incomplete;
    for (const GiftKind& kind : GiftKind::All()) {
        if ((Profile().*kind.count_missing)() >= 1) incomplete.push_back(&kind);
    }
    // The type is spelled out because it can't be deduced from nullptr. With no incomplete kind
    // left the result is null, and the box falls back to the ordinary draw.
    return AnyOf<const GiftKind*>(incomplete, nullptr);
}

// Walks the weights until the draw is used up. With weights 50, 30 and 20 and a draw of 60, the
// first kind leaves 10 and the second takes it to -20, so the second is chosen. The last kind is
// returned only if the draw is not below the total.
const GiftKind& DrawWeightedKind() {
    int total = 0;
    for (const GiftKind& kind : GiftKind::All()) total += kind.Weight();
    int draw = KeloGlobal::Ins()->RandomSeed(0, total);
    for (const GiftKind& kind : GiftKind::All()) {
        draw -= kind.Weight();
        if (draw < 0) return kind;
    }
    return GiftKind::All().back();
}

// Draws from the account's sequence until an item lies below the bound and is not excluded by its
// kind. Both reasons for a redraw share one counter, but each has its own limit. An empty result
// means that no item was found, and the caller must then buy nothing.
std::optional<int> DrawSeededItem(const GiftKind& kind, int bound) {
    for (int redraws = 0;; ++redraws) {
        const int item = KeloGlobal::Ins()->RandomSeed(1, kind.Count());
        if (item >= bound) {
            if (redraws >= kMostBoundRedraws) return std::nullopt;
        } else if (!kind.Excludes(item)) {
            return item;
        } else if (redraws >= kind.most_redraws) {
            // Only this way out tells the player; running out of redraws above the bound ends
            // silently.
            UI_PopUp::MakePopUp_OK(Texts().GACHA, Texts().GACHA_ERROR + kind.error);
            return std::nullopt;
        }
    }
}

}  // namespace

void UI_MenuShop::InitGiftBox() {
    Sprite_Animator_GachaBox->on_event = {this, &UI_MenuShop::AnimationEventDelegate};
    Label_Gotcha_Need_Cost->SetText(std::to_string(KeloConfig::SHOP_GACHA_COST));
    RefreshMustNewGauge();
    Gacha_Type_Info->SetActive(false);
    iReviewAfterGacha = Prefs::GetInt(kReviewAskedKey);
}

// Keeps the idle animation in step with the player's coins and repeats the effect of a hit that
// was won. It measures time with the frame's delta, so it has to be called once a frame.
void UI_MenuShop::StepGiftBox() {
    const bool affordable = Profile().COIN() >= KeloConfig::SHOP_GACHA_COST;
    const BoxState idle = affordable ? BoxState::kAffordable : BoxState::kTooDear;
    // Play is called only on a change, or the clip would restart on each frame. After a result is
    // closed the state is still kOpening, which matches neither idle state, so the idle clip
    // starts again.
    if (!isGachaOpening && gachaBoxState != idle) {
        gachaBoxState = idle;
        Sprite_Animator_GachaBox->Play(affordable ? "Gacha_Available_1" : "Gacha_Normal_1");
    }

    if (!isHitEffectShowing) return;
    fDelayGachaHitShow += GControl::deltaTime();
    if (fDelayGachaHitShow < fDelayGachaHitShowMax) return;
    // Subtracting keeps the surplus: with a delay of 0.5, a timer at 0.52 goes on from 0.02, and
    // the effects don't drift.
    fDelayGachaHitShow -= fDelayGachaHitShowMax;
    SC_EffectController::ins()->ShowHitEffect_Full(UNIT::PLAYER_ME, HIT_ARRAY_IDNEX, UNIT::SIDE::LEFT,
                                                   Object_GachaHitEffectPosition->WorldPosition(), {1, 1, 1});
}

// The draw

void UI_MenuShop::OpenGachaBox() { OpenGachaProcess(); }

// Draws, buys and prepares the gift, then starts the clip. The order matters: what is equipped is
// noted before the purchase, and the rate is read as the verdict on this gift only after it.
void UI_MenuShop::OpenGachaProcess() {
    KeloCameraController::Ins()->ShowCameraFilter_GiftBoxOpening();
    Obj_NewGacha->SetActive(false);
    if (Profile().COIN() < KeloConfig::SHOP_GACHA_COST)
        return Ui().ShowToast(Texts().SHOP_GACHA_NEED_MORE_COIN, 1.5f, false);
    // A second press during the opening would otherwise draw and buy another gift.
    if (Sprite_Animator_GachaBox->IsPlaying(kOpeningClip)) return;

    const GiftKind* must_new_kind = DrawMustNewKind();
    PlayUiSound(KeloManagerSound::SOUND_ETC_002);
    const GiftKind& kind = ChooseKind(must_new_kind);
    THIS_TIME_GACHA_TYPE = kind.code;
    // OkGachaBoxDontUseIt equips this again if the player turns the gift down.
    THIS_TIME_GACHA_INDEX = Profile().*kind.current;
    iResultState = -1;
    const std::optional<int> item = ChooseItem(kind, must_new_kind != nullptr);
    // Nothing has been bought and the box has not started to open, so the player can press again.
    if (!item) return;
    (Profile().*kind.Item().buy)(*item, true);
    // Before the purchase this would still speak of the previous gift.
    if (!LastGiftWasNew()) PayForRepeat();
    PrepareReveal(kind.code, *item);

    // Touches stay blocked until Reveal lifts the block.
    Ui().SetTouchBlock(3, 0);
    isGachaOpening = true;
    gachaBoxState = BoxState::kOpening;
    Button_Friend_Coin->SetActive(false);
    Button_Gacha_Open->SetActive(false);
    Sprite_Animator_GachaBox->Play(kOpeningClip);
}

// The weighted draw is taken even where it is overruled, so that every gift advances the sequence.
const GiftKind& UI_MenuShop::ChooseKind(const GiftKind* must_new_kind) {
    // This draw also moves the position that is read next, which is why kScript starts at 1 and
    // not at 0.
    const GiftKind* kind = &DrawWeightedKind();
    const int position = Profile().GACHA_RANDOM_USING_COUNT();
    const auto scripted =
        std::ranges::find_if(kScript, [&](const auto& draw) { return position <= draw.up_to_position; });
    is_first_draw_ = scripted == std::begin(kScript);
    FORCE_GACHA_INDEX = -1;
    if (scripted != std::end(kScript)) {
        kind = GiftKind::Find(scripted->kind);
        // A setting outside 1 to Count() - 1 forces no item; the scripted kind still holds and its
        // item is drawn as usual.
        if (scripted->forced_item >= 1 && scripted->forced_item < kind->Count()) {
            FORCE_GACHA_INDEX = scripted->forced_item;
            Profile().SetGACHA_RANDOM_USING_COUNT(position + 1);  // As if the item had been drawn.
        }
    }
    // A must-new kind overrules the script. The forced index belongs to the scripted kind, so it
    // is dropped when the kinds differ, or ChooseItem would apply it to the wrong kind.
    if (!must_new_kind || must_new_kind == kind) return *kind;
    FORCE_GACHA_INDEX = -1;
    return *must_new_kind;
}

// A forced item comes first, then one that the player lacks, then a draw from the sequence. If a
// must-new gift finds nothing to give, the last step still supplies an item.
std::optional<int> UI_MenuShop::ChooseItem(const GiftKind& kind, bool must_be_new) const {
    if (FORCE_GACHA_INDEX >= 1) return FORCE_GACHA_INDEX;
    if (const int item = must_be_new ? GetMustNewGacha_Index(kind.code) : -1; item != -1) return item;
    return DrawSeededItem(kind,
                          is_first_draw_ && kind.code == ItemKind::kCharacter ? kFirstCharacterBound : kind.Count());
}

int UI_MenuShop::GetMustNewGacha_Index(int KIND) {
    const GiftKind* kind = GiftKind::Find(KIND);
    return kind ? AnyOf(kind->Missing(), -1) : -1;
}

// The opening

void UI_MenuShop::PrepareReveal(int kind, int index) {
    constexpr int kMiddleSlot = SC_Sandbag::SANDBAG_POS_COUNT / 2;
    iResultState = kind;
    if (kind == ItemKind::kHit) HIT_ARRAY_IDNEX = index;
    if (kind == ItemKind::kPlace) GACHA_PLACE_INDEX_NEW = index;
    if (kind == ItemKind::kSandbag) {
        Shop_Show_Sandbag->ChangeSandbag(index, true);
        Shop_Show_Sandbag->Generate(SC_Sandbag::kStanding, 1, kMiddleSlot, SC_Sandbag::kPreviewSlot, 0);
        Shop_Show_Sandbag->SetActive(false);
        Shop_Show_Sandbag->SetShader_Color();
    }
    SetGachaResultInfo(kind, index);
}

void UI_MenuShop::SetGachaResultInfo(int KIND, int INDEX) {
    const GiftKind* kind = GiftKind::Find(KIND);
    if (!kind) return;
    Sprite_GachaResult_Gift_Type_Icon->SetSprite(kind->icon);
    Label_GachaResult_Gift_Name->SetText(kind->Item().name(INDEX));
}

// Both names must match the events on the clip's frames. Reveal lifts the touch block and
// ShowResultButtons brings the only way to close the result, so the opening clip needs both, in
// this order.
void UI_MenuShop::AnimationEventDelegate(SpriteAnimator& /*animator*/, const SpriteClip& clip, int frameNum) {
    const std::string& event = clip.frames[frameNum].event;
    if (event == "CHANGE_OBJECT") Reveal();
    if (event == "GACHA_OPEN_END") ShowResultButtons();
}

void UI_MenuShop::Reveal() {
    Ui().ShowBackgroundShadow(false);
    Obj_Shop_Front->SetActive(false);
    switch (iResultState) {
        case ItemKind::kCharacter: Play().playerController_1->SetActive(true); break;
        case ItemKind::kSandbag: Shop_Show_Sandbag->SetActive(true); break;
        case ItemKind::kHit: isHitEffectShowing = true; break;
        case ItemKind::kPlace: Ui().UI_Style_Set_Select_Place(GACHA_PLACE_INDEX_NEW, true); break;
    }
    if (LastGiftWasNew()) {
        CelebrateNewGift();
    } else {
        CompensateRepeat();
    }
    RefreshMustNewGauge();
    Gacha_Type_Info->SetActive(true);
    Ui().SetTouchBlock(0, 0);
}

void UI_MenuShop::CelebrateNewGift() {
    KeloCameraController::Ins()->ShowCameraFilter_NewGift();
    PlayUiSound(KeloManagerSound::SOUND_ETC_006);
    Obj_NewGacha->SetActive(true);
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_SHOP_NEW_GIFT, 1, 0);
}

// Only shows the gain: PayForRepeat stored the diamonds when the gift was bought, so adding them
// here would pay twice.
void UI_MenuShop::CompensateRepeat() {
    const TD& texts = Texts();
    const int diamonds = KeloConfig::SHOP_GACHA_SAME_ADD_DIAMOND;
    Ui().SetLabelDiamond(Profile().DIAMOND());
    PlayUiSound(KeloManagerSound::SOUND_DIAMOND);
    PlayUiSound(KeloManagerSound::SOUND_UI_SELECT_BBYOK);
    UI_PopUp::MakePopUp_OK(texts.GACHA, texts.SHOP_GACHA_SAME_ITEM_DIAMOND + "\n(" + texts.SHOP_DIAMOND + " +" +
                                            std::to_string(diamonds) + ")\n" + texts.GACHA_MUST_NEW_RATE_MANUAL);
    PlayUiSound(KeloManagerSound::SOUND_UI_BOX_SAME);
}

void UI_MenuShop::ShowResultButtons() {
    const bool has_choice = LastGiftWasNew();
    (has_choice ? result_with_choice : result_alone).Apply();
    Button_Gacha_OK_DONT_UST_IT->SetActive(has_choice);
    Button_Gacha_OK->SetActive(true);
    Label_Text_Gacha_Use->SetText(has_choice ? Texts().USE : Texts().OK);  // A repeat is only lent.
}

void UI_MenuShop::RefreshMustNewGauge() {
    Obj_Gauge_Must_New->SetActive(!LastGiftWasNew());
    // The bar and the label show the same rate: at 35 the fill is 0.35 and the text ends in 35%.
    Sprite_Gauge_Must_New_Front->fill_amount = MustNewChance();
    Label_Gauge_Must_New->SetText(Texts().NEW_ENG + " " + std::to_string(Profile().GACHA_MUST_NEW_RATE()) + "%");
}

void UI_MenuShop::ShowGacha_MustNewRate_Manual() {
    UI_PopUp::MakePopUp_OK(Texts().GACHA, Texts().GACHA_MUST_NEW_RATE_MANUAL);
}

// Closing the result

void UI_MenuShop::OkGachaBox() {
    OkGachaBoxNext(1);
    ClearResult();
    if (LastGiftWasNew()) ShowReviewPopUpAfterGacha();
}

void UI_MenuShop::OkGachaBoxDontUseIt() {
    // Without a remembered item there is nothing to go back to, so the press is ignored and the
    // result stays open.
    if (THIS_TIME_GACHA_INDEX == -1) return;
    // Equips first, so that the refresh inside OkGachaBox already sees the old item.
    GiftKind::Find(THIS_TIME_GACHA_TYPE)->equip(THIS_TIME_GACHA_INDEX);
    OkGachaBox();
}

// Puts the shop back and hides what Reveal switched on. The background shadow returns only for
// CALLER 1, who stays in the shop. Clearing isGachaOpening lets StepGiftBox choose the idle
// animation again.
void UI_MenuShop::OkGachaBoxNext(int CALLER) {
    if (CALLER == 1) Ui().ShowBackgroundShadow(true);
    Obj_Shop_Front->SetActive(true);
    Button_Gacha_Open->SetActive(true);
    RefreshInfo();
    Button_Gacha_OK->SetActive(false);
    Button_Gacha_OK_DONT_UST_IT->SetActive(false);
    Play().playerController_1->SetActive(false);
    Shop_Show_Sandbag->SetActive(false);
    isGachaOpening = isHitEffectShowing = false;
}

void UI_MenuShop::ClearResult() {
    KeloCameraController::Ins()->DestroyCameraFilter_NewGift();
    Obj_NewGacha->SetActive(false);
    Gacha_Type_Info->SetActive(false);
    RefreshMustNewGauge();
}

void UI_MenuShop::ShowReviewPopUpAfterGacha() { StartRoutine(AskForReview()); }

Routine UI_MenuShop::AskForReview() {
    co_await Seconds(0.01f);
    // Only 0 lets the question through: 1 means that it was asked before, and -1 that InitGiftBox
    // has not read the setting yet.
    if (iReviewAfterGacha != 0 || Ui().isShowUpRatingPlease) co_return;
    if (Profile().GACHA_RANDOM_USING_COUNT() < kDrawsBeforeReview || !LastGiftWasNew()) co_return;
    Ui().isShowUpRatingPlease = true;
    iReviewAfterGacha = 1;
    // Stored before the popup opens, so the question counts as asked whatever the player answers.
    Prefs::SetInt(kReviewAskedKey, iReviewAfterGacha);
    Ui().MakePopUp_Rating();
}
