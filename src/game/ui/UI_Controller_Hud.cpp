/*
 * Shows the figures, gauges and floating numbers of a running play. Most setters hand their value
 * straight to a widget, while the hit and combo numbers come from two pools that are reused in a
 * ring. FillNumberPools has to run before the first floating number, because TakeNext needs both
 * the filled pool and its length.
 */
#include "game/ui/UI_Controller.h"

#include "game/gameplay/UNIT.h"
#include "game/online/Kelo_Time.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_ComboEffect.h"
#include "game/ui/UI_Gauge.h"
#include "platform/Templates.h"
#include "platform/Widgets.h"

namespace {

using NumberPool = std::vector<Handle<UI_ComboEffect>>;

// The eleventh number in a pool takes over the widget of the first.
constexpr int kPoolSize = 10;

NumberPool MakePool(const std::string& name, Node& parent) {
    NumberPool pool;
    for (int i = 0; i < kPoolSize; ++i) {
        auto* number = Templates::Instantiate<UI_ComboEffect>(UNIT::PATH_PREFAB + name, parent);
        number->GetNode().name = name + "_" + std::to_string(i);
        // Numbers wait inactive until TakeNext hands them out, so a new pool shows nothing.
        number->SetActive(false);
        pool.push_back(number);
    }
    return pool;
}

// The oldest number is taken, finished or not.
UI_ComboEffect& TakeNext(const NumberPool& pool, int& next, int size) {
    // The caller's counter stays within 0 to size - 1: with a size of 10, 8 moves on to 9 and 9
    // back to 0. The size must not be zero, since the remainder would be undefined, nor larger
    // than the pool, where at() would throw.
    UI_ComboEffect& number = *pool.at(next);
    next = (next + 1) % size;
    return number;
}

void ShowFigure(LabelWidget& label, std::string TextFields::*caption, int figure) {
    // The label gets a function instead of finished text. The figure is fixed now, but the caption
    // is looked up in Texts() each time the function runs, so it can follow a change of language.
    label.source = [caption, figure] { return Texts().*caption + "  " + std::to_string(figure); };
}

}  // namespace

void UI_Controller::FillNumberPools() {
    uiTextEffect_Hit = MakePool("Text_Effect_Hit", *Obj_Playing);
    uiTextEffect_Combo = MakePool("Text_Effect_Combo", *Obj_Playing);
    // The lengths must match the pools filled above, as TakeNext wraps by them.
    iTextEffectOrderLenth_Hit = iTextEffectOrderLenth_Combo = kPoolSize;
}

void UI_Controller::ShowTextEffect_Hit(Vec3 POS, int HIT) {
    TakeNext(uiTextEffect_Hit, iTextEffectOrder_Hit, iTextEffectOrderLenth_Hit)
        .ShowComboEffectNumber(POS, HIT, 0, std::nullopt);
}

void UI_Controller::ShowTextEffect_Combo(Vec3 POS, int HIT, int iCOMBO) {
    TakeNext(uiTextEffect_Combo, iTextEffectOrder_Combo, iTextEffectOrderLenth_Combo)
        .ShowComboEffectNumber(POS, HIT, iCOMBO, std::nullopt);
}

void UI_Controller::ShowRapidEffect(Vec3 POS) {
    uiComboEffect_Rapid->ShowComboEffectNumber(POS, UI_ComboEffect::kKeepText, 0, std::nullopt);
}

void UI_Controller::SetPlayerScore(int SCORE) { ShowFigure(*Score_Player_Own, &TD::PLAY_SCORE, SCORE); }

void UI_Controller::SetPlayerHit(int HIT) { ShowFigure(*Hit_Player_Own, &TD::PLAY_HIT, HIT); }

void UI_Controller::SetPlayerMaxCombo(int MAX_COMBO) {
    ShowFigure(*Max_Combo_Player_Own, &TD::PLAY_MAX_COMBO, MAX_COMBO);
}

void UI_Controller::SetPlayerCoinThisStage(int COIN_THIS_STAGE) {
    Label_Coin_This_Stage->SetText("+" + std::to_string(COIN_THIS_STAGE));
}

void UI_Controller::SetLabelPlayTimeSec(float TIME_SEC) {
    Label_GamePlayingSec->SetText(Kelo_Time::GetTimeString(TIME_SEC));
}

void UI_Controller::SetPvPNicknameMy(const std::string& NICKNAME) { Label_PvP_Nickname_My->SetText(NICKNAME); }

void UI_Controller::SetPvPNicknameOpponent(const std::string& NICKNAME) {
    Label_PvP_Nickname_Opponent->SetText(NICKNAME);
}

void UI_Controller::SetGuage_Passion_Type(int TYPE) {
    // Type 1 shows the single gauge and type 2 the pair for two players; any other value leaves
    // the display as it was.
    if (TYPE != 1 && TYPE != 2) return;
    Gauge_PassionHP->SetActive(TYPE == 1);
    Gauge_PassionHP_PvP_AI_Mode->SetActive(TYPE == 2);
}

void UI_Controller::SetGauge_Passion_Rate(float RATE) { Gauge_PassionHP->SetGaugeRate(RATE); }

void UI_Controller::SetGauge_Passion_Rate_PvP_ME(float RATE) { Gauge_PassionHP_PvP_AI_Mode_ME->SetGaugeRate(RATE); }

void UI_Controller::SetGauge_Passion_Rate_PvP_OPPONENT(float RATE) {
    Gauge_PassionHP_PvP_AI_Mode_AI->SetGaugeRate(RATE);
}

void UI_Controller::SetGauge_Combo_Possible_Rate(float RATE) {
    // Both sprites get the same limited value: 1.3 fills them to 1, and -0.2 empties them.
    Sprite_ComboPossibleGauge->fill_amount = Sprite_ComboPossibleGauge_Lighting->fill_amount = Clamp01(RATE);
}

void UI_Controller::SetGauge_Combo_Possible_Color(Color NEW_COLOR) {
    Sprite_ComboPossibleGauge->color = NEW_COLOR;
    // The lighting keeps its own alpha of 0.63, whatever alpha the new colour brings.
    Sprite_ComboPossibleGauge_Lighting->color = NEW_COLOR.WithAlpha(0.63f);
}

void UI_Controller::ButtonMoveSideChange(int SIDE) {
    // A negative scale mirrors the icon, so one picture serves both sides.
    Sprite_ButtonMoveIcon->GetNode().scale.x = SIDE == static_cast<int>(UNIT::SIDE::RIGHT) ? -1 : 1;
}

void UI_Controller::NextPositionLabel_Set_Position(float NEW_POS_X) {
    Node& label = Label_Next_Position->GetNode();
    label.SetActive(true);
    // Only the horizontal place follows the argument; the label keeps its height, and its depth is
    // set to 0.
    label.SetWorldPosition({NEW_POS_X, label.WorldPosition().y, 0});
}

void UI_Controller::NextPositionLabel_Disable() { Label_Next_Position->SetActive(false); }
