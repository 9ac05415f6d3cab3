/*
 * Builds the timed coin box: one icon on the play menu and one on the result board, the claim
 * board, and two particle bursts, with their handles stored in UI_EventTimeBox.
 * UI_MENU_PLAY_TOP_LEFT and uiPlayEndPanel must be set beforehand, as the icons are placed inside
 * them. The board is a child node of the box, so it can be hidden while the box stays as it is.
 * BuildAttendance later puts its panel under the same box.
 */
#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "platform/Particles.h"
#include "scene/RewardKit.h"
#include "scene/Screens.h"

namespace {

using Box = UI_EventTimeBox;

constexpr int kOrderBursts = kOrderToast - 10;

// Holds references to widgets that belong to the scene, so it can be returned and dropped while
// they remain.
struct Icon {
    ImageWidget &glow, &chest;
    LabelWidget& countdown;
};

Icon BuildIcon(UI_Controller& ui, Parent parent, std::string id, Vec2 at) {
    auto& button =
        Button(parent, std::move(id), {.at = at, .size = {30, 30}}, {&ui, &UI_Controller::PressTimeEventBoxOpen});
    auto& glow = Rays(button, {0, -1}, 46);
    glow.SetActive(false);
    // Braced initialisers run from left to right, so the chest is added after the rays and before
    // the countdown.
    return {glow, Image(button, "chest", {.sprite = "icon_Gacha_ani_01"}),
            Label(button, "coin box wait", {.at = {0, -16}, .size = kSmall, .box = {34, 0}})};
}

void BuildIcons(UI_Controller& ui, Box& box) {
    const Icon menu = BuildIcon(ui, PixelSpace(*ui.UI_MENU_PLAY_TOP_LEFT), "menu.coin-box", {-120, 57});
    box.Obj_TimeEvent_Available_Lighting_Main = menu.glow;
    box.Label_TimeEvent_Sec_Main = menu.countdown;
    box.Sprite_TimeEventBoxInMain = menu.chest;
    box.SA_TimeEventBoxInMain = AnimateChest(menu.chest);

    // The icon on the result board hands over its glow and its countdown but not its chest, which
    // gets no animation here.
    const Icon result = BuildIcon(ui, PixelSpace(*ui.uiPlayEndPanel->Obj_ResultPanel_Normal), "end.coin-box", {91, 46});
    box.Obj_TimeEvent_Available_Lighting_Playing = result.glow;
    box.Label_TimeEvent_Sec_Playing = result.countdown;
}

void BuildBoard(Box& box) {
    box.Obj_TimeEventBoxBoard = Group(box, "board", {.hidden = true});
    // The action given to Screen hides just the board, while the claim board gets
    // ExitEventTimeBox. The captured `box` is the component and not a local, so the action stays
    // valid after this function returns.
    Screen(*box.Obj_TimeEventBoxBoard, kOrderWindows, {&box, [&box] { box.Obj_TimeEventBoxBoard->SetActive(false); }});
    const ClaimBoard board = BuildClaimBoard(*box.Obj_TimeEventBoxBoard, "coin-box", {&box, &Box::ExitEventTimeBox},
                                             {&box, &Box::PressDoubleCoinButton});
    box.Label_Title = board.title;
    box.Sprite_DoubleCoinBenefit = board.advert_icon;
    box.Label_DoubleCoinBenefit = board.advert_text;

    const Claim plain = PlainClaim(board.window, "coin-box.get", {&box, &Box::PressGetNormalReward});
    box.Obj_Button_Left_Normal = plain.button;
    box.claim_alone = PlainClaimAlone(plain);
    box.Label_Normal_Reward = plain.amount;
    box.Label_Normal_Reward_Button = plain.caption;
    box.Sprite_Normal_Reward_Multiple_Icon = plain.badge;

    const Claim doubled = BetterClaim(board.window, "coin-box.double", {&box, &Box::PressedGetADReward});
    box.Obj_Button_Right_AD = doubled.button;
    box.Label_Double_Reward = doubled.amount;
    box.Label_AD_Reward_Button = doubled.caption;
    box.Sprite_AD_Button_Icon = doubled.badge;
}

// A fountain of big and small pieces among sparkles.
std::vector<Handle<ParticleSystem>> BuildBurst(Node& burst, const char* big, const char* small) {
    // A piece shot straight up at 370 against a gravity of 700 climbs for 0.53 of a lifetime of 1
    // and rises about 98 units. At the end it is still 20 above its start, while one shot at 200
    // has dropped 150 below it.
    const auto fountain = [&](const char* sprite, float rate) -> ParticleSystem& {
        return Group(burst, sprite, {.at = {0, -40}})
            .Add<ParticleSystem>(ParticleSettings{.sprites = {sprite},
                                                  .rate = rate,
                                                  .burst = 14,
                                                  .area = {24, 8},
                                                  .lifetime = {0.95f, 1},
                                                  .speed = {200, 370},
                                                  .direction = {58, 122},
                                                  .spin = {-240, 240},
                                                  .gravity = {0, -700}});
    };
    auto& sparkles = Group(burst, "sparkles")
                         .Add<ParticleSystem>(ParticleSettings{
                             .sprites = {"ui_sparkle_01", "ui_sparkle_02", "ui_sparkle_03", "ui_sparkle_04"},
                             .rate = 36,
                             .area = {220, 110},
                             .lifetime = {0.3f, 0.5f}});
    // The handles are listed as small pieces, big pieces, sparkles, although the sparkles' node is
    // made first; code that picks an entry by index depends on this order.
    return {fountain(small, 36), fountain(big, 30), sparkles};
}

}  // namespace

void BuildCoinBox(UI_Controller& ui) {
    auto& box = Layer(ui, "coin box", kOrderWindows).Add<Box>();
    ui.UI_TIME_EVENT_BOX = box;
    BuildIcons(ui, box);
    BuildBoard(box);

    // The burst gets a layer of its own under the controller instead of a place in the box, so
    // that it draws in kOrderBursts and not in the windows' order.
    box.Obj_ParticleTimeEventCoinBox = Layer(ui, "coin burst", kOrderBursts, true);
    box.arParticleObjects = BuildBurst(*box.Obj_ParticleTimeEventCoinBox, "icon_coin", "menu_ui_gold_01");
    box.Obj_ParticleAttendanceDiamond = Layer(ui, "diamond burst", kOrderBursts, true);
    box.arParticleObjectsDiamond = BuildBurst(*box.Obj_ParticleAttendanceDiamond, "icon_diamond", "menu_ui_gold_03");
}
