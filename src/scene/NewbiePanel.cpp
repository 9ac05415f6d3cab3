/*
 * Builds the hidden newbie panel: a road with one fighter on it and three steps, each with a
 * button, a check mark and a reward. BuildNewbiePanel creates the fighter before the steps,
 * because BuildStep uses panel.st to set the fighter's place for its step. The widgets of a step
 * come back as a tuple and go into the numbered fields of UI_Newbie.
 */
#include <tuple>

#include "game/collection/Style_Dummy_Character.h"
#include "game/collection/UI_Newbie.h"
#include "game/ui/UI_Controller.h"
#include "scene/Guide.h"
#include "scene/Kit.h"
#include "scene/Previews.h"
#include "scene/Screens.h"

namespace {

constexpr float kRoadY = -40;
constexpr float kStepSpacing = 95.5f;

// A step's reward, and the face and the caption of its button.
std::tuple<LabelWidget&, ImageWidget&, LabelWidget&> BuildStep(UI_Newbie& panel, int index,
                                                               void (UI_Newbie::*press)()) {
    // Step 1 is the middle one: indexes 0, 1 and 2 give -95.5, 0 and 95.5. With buttons 82 wide,
    // 13.5 pixels stay free between neighbours.
    const float x = (index - 1) * kStepSpacing;
    panel.fighter_at_step.at(index).Put(panel.st->GetNode(), {x, kRoadY});
    // Ids count from one, so index 0 becomes newbie.step-1.
    auto& button = Button(panel, "newbie.step-" + std::to_string(index + 1),
                          {.at = {x, kDeckY - 2}, .size = {82, 25}, .look = kGray, .caption = true, .text_size = 10},
                          {&panel, press});
    Image(panel, "done", {.at = {x, -55}, .sprite = "icon_check"});

    // The pill comes and goes with its label, and hides the check mark until then.
    auto& reward =
        Label(Group(panel, "reward", {.order = kOrderNewbie + 2}), "reward", {.at = {x + 6, -55}, .color = kGoldText});
    // A child of the label that must still be drawn behind it, hence a group with an order one
    // lower. Its offset of -6 undoes the label's 6, which centres the pill exactly on the check
    // mark.
    auto& pill = Image(Group(reward, "behind", {.order = kOrderNewbie + 1}), "pill",
                       {.at = {-6, 0}, .sprite = "ui_pill", .size = {44, 14}});
    Image(pill, "coin", {.at = {-16, 0}, .sprite = "icon_coin"});
    return {reward, *button.face, *button.label};
}

}  // namespace

void BuildNewbiePanel(UI_Controller& ui) {
    auto& panel = Layer(ui, "newbie panel", kOrderNewbie, true).Add<UI_Newbie>();
    Node& scenery = Group(panel, "scenery", {.order = kOrderInsideFrame});
    Image(scenery, "road", {.at = {0, 10}, .sprite = "newbie_road"});
    Image(scenery, "deck", {.at = {0, kDeckY}, .sprite = "ui_bar", .size = {288, 36}});
    panel.st = LoneFighter(panel, {0, kRoadY}, kOrderInsideFrame + 2);
    panel.st->Set_Character_Side_Right();
    panel.st->fDelayAction_Max = 2;

    Blocker(panel, "blocker");
    Cover(panel, "status.settings", {&ui, &UI_Controller::Statusbar_Show_Setting});
    panel.Label_Title = Ribbon(panel, {0, 62}, 236);
    // The tuple is unpacked by position: reward, face, caption. The two labels have the same type,
    // so swapping them would still compile.
    std::tie(panel.Label_Reward_Coin_1, panel.Sprite_Button_Mode_1, panel.Label_Button_Mode_1) =
        BuildStep(panel, 0, &UI_Newbie::PressNewbie_Tutorial_1);
    std::tie(panel.Label_Reward_Coin_2, panel.Sprite_Button_Mode_2, panel.Label_Button_Mode_2) =
        BuildStep(panel, 1, &UI_Newbie::PressNewbie_Tutorial_2);
    std::tie(panel.Label_Reward_Coin_3, panel.Sprite_Button_Mode_3, panel.Label_Button_Mode_3) =
        BuildStep(panel, 2, &UI_Newbie::PressNewbie_Tutorial_3);
}
