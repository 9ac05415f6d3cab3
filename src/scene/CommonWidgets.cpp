/*
 * Builds the widgets that any screen may call for: popups, spinners, the toast, touch blockers and
 * the spotlight. The popup is registered as a template, so there can be several; the others are
 * built once and kept in fields of the UI_Controller. Their layers have orders of their own, which
 * decide what covers what. A popup is built without its final height and is fitted each time its
 * text has been filled in.
 */
#include <tuple>

#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PopUp.h"
#include "game/ui/UI_Progressbar.h"
#include "game/ui/UI_SpotLight.h"
#include "game/ui/UI_Toast.h"
#include "platform/Templates.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

void BuildPopupButtons(UI_PopUp& popup, Node& window) {
    // The row is spread, so that even its narrowest cells hold buttons that are wide enough for every language.
    constexpr float kSpread = 1.36f;
    Grid& row = Row(window, "buttons", {}, 60);
    // The row is stretched sideways and each button is shrunk back by the same factor. A pitch of
    // 60 becomes 81.6 pixels while the buttons stay 66 wide. They would touch at a pitch of about
    // 48.5, whereas without the spread they would overlap even at 60.
    row.GetNode().scale.x = kSpread;
    popup.gridButtons = row;
    const auto button = [&](const std::string& id, std::string_view look, void (UI_PopUp::*click)()) -> ButtonWidget& {
        auto& made = Button(row, id, {.size = {66, 22}, .look = look, .caption = true}, {&popup, click});
        made.GetNode().scale.x = 1 / kSpread;
        return made;
    };
    // Cancel, middle, OK is the order in which the row holds them. OK answers to the Enter key.
    auto& cancel = button("popup.cancel", kGray, &UI_PopUp::CLICK_CANCEL);
    auto& mid = button("popup.mid", kBlue, &UI_PopUp::CLICK_MID);
    auto& ok = button("popup.ok", kYellow, &UI_PopUp::CLICK_OK);
    ok.key = Key::kEnter;

    // Each tie takes the button, its label and its face together, so that the popup can show, name
    // and recolour a button without searching for its parts.
    std::tie(popup.Button_Obj_OK, popup.Label_OK, popup.Sprite_OK) = std::tie(ok, ok.label, ok.face);
    std::tie(popup.Button_Obj_MID, popup.Label_MID, popup.Sprite_MID) = std::tie(mid, mid.label, mid.face);
    std::tie(popup.Button_Obj_CANCEL, popup.Label_CANCEL, popup.Sprite_CANCEL) =
        std::tie(cancel, cancel.label, cancel.face);
}

// Makes the window as tall as its message needs.
void FitPopup(UI_PopUp& popup, ImageWidget& back) {
    constexpr float kRoomForTitleAndButtons = 56;
    // Half the height is rounded up to a whole number, so that the edges fall on whole pixels. A
    // message 35 high gives (35 + 56) / 2 = 45.5, so 46 and a window of 92. One shorter than 22
    // counts as 22, which gives the smallest window, 78 high.
    const float half = std::ceil((std::max(popup.Label_Message->TextSize().y, 22.0f) + kRoomForTitleAndButtons) / 2);
    back.size.y = 2 * half;
    // The label sits inside its ribbon, so its parent is what has to move. For a half height of 46
    // the title goes to 45, the buttons to -27 and the error strip to -54, whose top edge is then
    // one pixel below the window.
    popup.Label_Title->GetNode().Parent()->position.y = half - 1;
    popup.gridButtons->GetNode().position.y = 19 - half;
    popup.Error_Message->position.y = -8 - half;
}

// Its spawner gives it the scale of design pixels, under the UI root; it stands 8 of them above the middle.
void BuildPopup(Node& node) {
    constexpr float kWidth = 220;
    node.position = {0, 8 * kUiUnitsPerPixel, 0};
    node.Add<Panel>(kOrderPopups);
    auto& popup = node.Add<UI_PopUp>();
    // The height of 0 and the title's empty position are filled in by FitPopup. Until `on_filled`
    // has run, the window has no proper shape.
    Node& window = Dialog(node, {kWidth, 0});
    popup.Label_Title = Ribbon(window, {}, 180);
    popup.Label_Message = Label(window, "message", {.at = {0, 10}, .box = {kWidth - 24, 90}});
    popup.Error_Message = Image(window, "error", {.sprite = "ui_badge", .size = {kWidth, 14}});
    popup.Label_Error = Label(*popup.Error_Message, "error", {.size = kSmall, .box = {kWidth - 10, 0}});
    BuildPopupButtons(popup, window);
    // Runs whenever the popup has its texts, since the height depends on them. It looks for a
    // child named "back", the name under which Dialog makes the window's image. The references
    // stay good because the closure belongs to the popup it captures.
    popup.on_filled = [&popup, &window] { FitPopup(popup, *window.FindChild("back")->Get<ImageWidget>()); };
}

// With a `window` size, the spinner and its text stand in a window.
UI_Progressbar& Progressbar(UI_Controller& ui, const std::string& name, std::optional<Vec2> window = {}) {
    auto& bar = Layer(ui, name, kOrderSpinners, true).Add<UI_Progressbar>();
    bar.Sprite_BG = Blocker(bar, "shade", kBlack.WithAlpha(0.7f)).face;
    if (window) Image(bar, "window", {.at = {0, -4}, .sprite = "ui_window", .size = *window});
    bar.Rotation_Circle = Spinner(bar, {0, 22});
    bar.Label_Progressbar_Text = Label(bar, "waiting for", {.at = {0, -9}, .box = {200, 38}, .hidden = true});
    return bar;
}

void BuildSpinners(UI_Controller& ui) {
    ui.uiProgressbar = Progressbar(ui, "spinner");
    ui.uiProgressbarServer = Progressbar(ui, "server spinner");

    // This spinner alone gets a window, a cancel button and a version label. Code that handles any
    // of the three has to expect those fields to be unset in the other two.
    auto& champs = Progressbar(ui, "championship spinner", Vec2{220, 112});
    ui.uiProgressbarChamps = champs;
    auto& cancel = Button(champs, "spinner.cancel", {.at = {0, -42}, .size = {72, 20}, .look = kRed, .caption = true},
                          {&champs, &UI_Progressbar::PushProgressbarButton});
    champs.Button_Cancel = cancel;
    champs.Label_Button_Cance_Text = cancel.label;
    champs.Label_GameVersion = Label(champs, "version", {.at = {0, 41}, .size = kSmall, .color = kDimText});
}

void BuildToast(UI_Controller& ui) {
    auto& toast = Layer(ui, "toast", kOrderToast, true).Add<UI_Toast>();
    ui.UI_TOAST = toast;
    toast.BG_Shadow = Image(toast, "shadow", {.at = {1, -1}, .sprite = "ui_bubble_dark", .size = {20, 16}});
    toast.BG = Image(toast, "back", {.sprite = "ui_bubble_dark", .size = {20, 16}});
    toast.Label = Label(toast, "toast", {.box = {250, 34}});
    // Two design pixels, converted because the toast compares positions in another space than the
    // one it is laid out in.
    toast.clearance = 2 * kUiUnitsPerPixel;  // in the space of the screens
}

void BuildBlockers(UI_Controller& ui) {
    // The timed blocker passes presses on to its component. The trainer's has no action and no
    // component, and is switched through its node.
    auto& timed = Layer(ui, "touch blocker", kOrderTouchBlocker, true).Add<UI_TouchBlock>();
    Blocker(timed, "blocker", kClear, {&timed, &UI_TouchBlock::PressTouch}).passing = true;
    ui.TouchBlock = timed;
    ui.TouchBlock_Trainer = Layer(ui, "trainer blocker", kOrderTrainerBlocker, true);
    Blocker(*ui.TouchBlock_Trainer, "blocker");
}

void BuildSpotLight(UI_Controller& ui) {
    // The component has to be there first, because the next line reads its `baseScale` to set up
    // the pixel space for the beam.
    ui.UI_SPOT_LIGHT = Layer(ui, "spotlight", kOrderOverlays, true).Add<UI_SpotLight>();
    Image(PixelSpace(*ui.UI_SPOT_LIGHT, ui.UI_SPOT_LIGHT->baseScale), "beam", {.sprite = "ui_spotlight"});
}

}  // namespace

void BuildCommonWidgets(UI_Controller& ui) {
    Templates::Register("Prefab/UI_POPUP", BuildPopup);
    BuildSpinners(ui);
    BuildToast(ui);
    BuildBlockers(ui);
    BuildSpotLight(ui);
}
