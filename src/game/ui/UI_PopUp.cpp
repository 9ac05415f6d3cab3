/*
 * Builds a message popup from a template, fills it and runs the answer for the button pressed. The
 * MakePopUp variants create and count a popup, and the showPopUp variants all end in the long
 * showPopUp, which stores the actions and decides which buttons remain. Each press, as well as the
 * back key, goes through Close, which plays the sound, lowers the count, runs the answer and
 * destroys the popup. iPopUpCnt therefore goes up in MakePopUp and down in Close, once per popup.
 */
#include "game/ui/UI_PopUp.h"

#include <utility>

#include "game/gameplay/UNIT.h"
#include "game/ui/Shorthand.h"
#include "platform/Templates.h"
#include "platform/Widgets.h"

namespace {

constexpr const char* kPressSound = KeloManagerSound::SOUND_BUTTON_1;

void SetUpButton(Node& button, LabelWidget& label, UI_PopUp::OptionalText text, const Action& action) {
    label.SetText(text.value_or(""));
    // A button needs a text or an action to stay, so an OK without an action is still shown.
    if (!text && !action) button.SetActive(false);
}

void Recolour(ImageWidget& face, int colour) { face.SetSprite("ui_dot_down_menu_ui_0" + std::to_string(colour)); }

}  // namespace

UI_PopUp* UI_PopUp::MakePopUp() {
    auto* popup = Templates::Instantiate<UI_PopUp>(std::string(UNIT::PATH_PREFAB) + "UI_POPUP", *Ui().UI_ROOT);
    popup->GetNode().scale = {kUiUnitsPerPixel, kUiUnitsPerPixel, 1};  // the template is laid out in design pixels
    // Matched by the decrement in Close, so a popup destroyed by other means would leave the count
    // too high.
    ++iPopUpCnt;
    return popup;
}

UI_PopUp* UI_PopUp::MakePopUp_OK(Text TITLE, Text MESSAGE, Action delegate_OK) {
    return MakePopUp()->showPopUp_OK(TITLE, MESSAGE, std::move(delegate_OK));
}

UI_PopUp* UI_PopUp::MakePopUp_ERROR(Text TITLE, Text MESSAGE) { return MakePopUp_OK(TITLE, MESSAGE); }

UI_PopUp* UI_PopUp::MakePopUp_OK_CANCEL(Text TITLE, Text MESSAGE, Action delegate_OK) {
    return MakePopUp()->showPopUp_OK_CANCEL(TITLE, MESSAGE, std::move(delegate_OK));
}

UI_PopUp* UI_PopUp::MakePopUp_OK_CANCEL(Text TITLE, Text MESSAGE, Text BUTTON_OK, Action delegate_OK,
                                        Text BUTTON_CANCEL, Action delegate_CANCEL) {
    return MakePopUp()->showPopUp_OK_CANCEL(TITLE, MESSAGE, BUTTON_OK, std::move(delegate_OK), BUTTON_CANCEL,
                                            std::move(delegate_CANCEL));
}

UI_PopUp* UI_PopUp::showPopUp_OK(Text TITLE, Text MESSAGE, Action delegate_OK) {
    // MID and CANCEL get neither a text nor an action, which hides both.
    return showPopUp(TITLE, MESSAGE, "", Texts().POPUP_OK, std::nullopt, std::nullopt, std::move(delegate_OK), {}, {});
}

UI_PopUp* UI_PopUp::showPopUp_OK_CANCEL(Text TITLE, Text MESSAGE, Action delegate_OK, Action delegate_CANCEL) {
    return showPopUp_OK_CANCEL(TITLE, MESSAGE, Texts().POPUP_OK, std::move(delegate_OK), Texts().POPUP_CANCEL,
                               std::move(delegate_CANCEL));
}

UI_PopUp* UI_PopUp::showPopUp_OK_CANCEL(Text TITLE, Text MESSAGE, Text BUTTON_OK, Action delegate_OK,
                                        Text BUTTON_CANCEL, Action delegate_CANCEL) {
    return showPopUp(TITLE, MESSAGE, "", BUTTON_OK, std::nullopt, BUTTON_CANCEL, std::move(delegate_OK), {},
                     std::move(delegate_CANCEL));
}

UI_PopUp* UI_PopUp::showPopUp_OK_MID_CANCEL(Text TITLE, Text MESSAGE, Action delegate_OK, Action delegate_MID,
                                            Action delegate_CANCEL) {
    return showPopUp(TITLE, MESSAGE, "", Texts().POPUP_OK, Texts().POPUP_MID, Texts().POPUP_CANCEL,
                     std::move(delegate_OK), std::move(delegate_MID), std::move(delegate_CANCEL));
}

UI_PopUp* UI_PopUp::showPopUp_OK_MID_CANCEL(Text TITLE, Text MESSAGE, Text BTN_OK, Text BTN_MID, Action delegate_OK,
                                            Action delegate_MID) {
    // CANCEL keeps its button through its text, although it has no action.
    return showPopUp(TITLE, MESSAGE, "", BTN_OK, BTN_MID, Texts().POPUP_CANCEL, std::move(delegate_OK),
                     std::move(delegate_MID), {});
}

UI_PopUp* UI_PopUp::showPopUp(Text TITLE, Text MESSAGE, Text ERROR, OptionalText BTN_OK, OptionalText BTN_MID,
                              OptionalText BTN_CANCEL, Action DEL_OK, Action DEL_MID, Action DEL_CANCEL) {
    Label_Title->SetText(TITLE);
    Label_Message->SetText(MESSAGE);
    Label_Error->SetText(ERROR);
    Error_Message->SetActive(!ERROR.empty());

    // Stored before the buttons are set up: the parameters are moved from here, so the tests below
    // have to read the members.
    del_ok = std::move(DEL_OK);
    del_mid = std::move(DEL_MID);
    del_cancel = std::move(DEL_CANCEL);
    // Cleared on each filling, so an action for the back key has to be set afterwards.
    del_back = {};
    SetUpButton(*Button_Obj_OK, *Label_OK, BTN_OK, del_ok);
    SetUpButton(*Button_Obj_MID, *Label_MID, BTN_MID, del_mid);
    SetUpButton(*Button_Obj_CANCEL, *Label_CANCEL, BTN_CANCEL, del_cancel);
    if (del_ok) gridButtons->cell.x = 70;
    // Comes second so that it wins: OK and MID actions together give 50, OK alone 70, and neither
    // leaves the width alone.
    if (del_mid) gridButtons->cell.x = 50;
    gridButtons->Reposition();
    on_filled();
    return this;
}

UI_PopUp* UI_PopUp::SetButtonColor_OK(int COLOR_TYPE) {
    Recolour(*Sprite_OK, COLOR_TYPE);
    return this;
}

UI_PopUp* UI_PopUp::SetButtonColor_MID(int COLOR_TYPE) {
    Recolour(*Sprite_MID, COLOR_TYPE);
    return this;
}

UI_PopUp* UI_PopUp::SetButtonColor_CANCEL(int COLOR_TYPE) {
    Recolour(*Sprite_CANCEL, COLOR_TYPE);
    return this;
}

void UI_PopUp::SetButton_Text_OK(Text TEXT) { Label_OK->SetText(TEXT); }

void UI_PopUp::SetButton_Text_MID(Text TEXT) { Label_MID->SetText(TEXT); }

void UI_PopUp::SetButton_Text_CANCEL(Text TEXT) { Label_CANCEL->SetText(TEXT); }

void UI_PopUp::CLICK_OK() { Close(kPressSound, del_ok); }

void UI_PopUp::CLICK_MID() { Close(kPressSound, del_mid); }

void UI_PopUp::CLICK_CANCEL() { Close(KeloManagerSound::SOUND_UI_CANCEL, del_cancel); }

void UI_PopUp::OnFrame() {
    // Back runs del_back, not the CANCEL action, though it sounds the same.
    if (Input::BackPressed()) Close(KeloManagerSound::SOUND_UI_CANCEL, del_back);
}

void UI_PopUp::Close(const std::string& sound, const Action& answer) {
    // The popup lives to the end of the frame, and a second press in that frame must not answer again.
    if (std::exchange(answered_, true)) return;
    PlayUiSound(sound);
    // Lowered before the answer, so if the answer to a single popup opens another, the count goes
    // 1, 0, 1.
    --iPopUpCnt;
    // The action is a member of this popup, so it runs before the popup is destroyed.
    answer();
    GetNode().Destroy();
}
