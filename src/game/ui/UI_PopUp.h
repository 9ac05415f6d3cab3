#pragma once

#include <optional>
#include <string>

#include "platform/Action.h"
#include "platform/Handle.h"
#include "platform/Scene.h"

class Grid;
class ImageWidget;
class LabelWidget;

// A modal question or message with up to three buttons. Any number can be open; each closes by a button or the back
// key. The back key answers no question: it only closes, unless the popup says otherwise.
class UI_PopUp : public Component {
public:
    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;

    static constexpr int COLOR_GRAY = 1;
    static constexpr int COLOR_YELLOW = 2;
    static constexpr int COLOR_RED = 3;
    static constexpr int COLOR_BLUE = 4;

    static UI_PopUp* MakePopUp();
    static UI_PopUp* MakePopUp_OK(Text TITLE, Text MESSAGE, Action delegate_OK = {});
    static UI_PopUp* MakePopUp_ERROR(Text TITLE, Text MESSAGE);
    static UI_PopUp* MakePopUp_OK_CANCEL(Text TITLE, Text MESSAGE, Action delegate_OK = {});
    static UI_PopUp* MakePopUp_OK_CANCEL(Text TITLE, Text MESSAGE, Text BUTTON_OK, Action delegate_OK,
                                         Text BUTTON_CANCEL, Action delegate_CANCEL = {});

    UI_PopUp* showPopUp_OK(Text TITLE, Text MESSAGE, Action delegate_OK = {});
    UI_PopUp* showPopUp_OK_CANCEL(Text TITLE, Text MESSAGE, Action delegate_OK = {}, Action delegate_CANCEL = {});
    UI_PopUp* showPopUp_OK_CANCEL(Text TITLE, Text MESSAGE, Text BUTTON_OK, Action delegate_OK, Text BUTTON_CANCEL,
                                  Action delegate_CANCEL = {});
    UI_PopUp* showPopUp_OK_MID_CANCEL(Text TITLE, Text MESSAGE, Action delegate_OK, Action delegate_MID = {},
                                      Action delegate_CANCEL = {});
    UI_PopUp* showPopUp_OK_MID_CANCEL(Text TITLE, Text MESSAGE, Text BTN_OK, Text BTN_MID, Action delegate_OK,
                                      Action delegate_MID);
    // A button with neither a text nor an action is left out.
    UI_PopUp* showPopUp(Text TITLE, Text MESSAGE, Text ERROR, OptionalText BTN_OK, OptionalText BTN_MID,
                        OptionalText BTN_CANCEL, Action DEL_OK, Action DEL_MID, Action DEL_CANCEL);

    UI_PopUp* SetButtonColor_OK(int COLOR_TYPE);
    UI_PopUp* SetButtonColor_MID(int COLOR_TYPE);
    UI_PopUp* SetButtonColor_CANCEL(int COLOR_TYPE);
    void SetButton_Text_OK(Text TEXT);
    void SetButton_Text_MID(Text TEXT);
    void SetButton_Text_CANCEL(Text TEXT);

    // For a message whose OK must not be skipped.
    void ConfirmOnBackKey() { del_back = del_ok; }
    // For a cancel that only undoes the opening of the popup, or notes that the player declined.
    void CancelOnBackKey() { del_back = del_cancel; }

    void CLICK_OK();
    void CLICK_MID();
    void CLICK_CANCEL();

    void OnFrame() override;

    static inline int iPopUpCnt = 0;

    Action del_ok, del_mid, del_cancel;
    Action del_back;   // what the back key runs as it closes the popup
    Action on_filled;  // Lets the template fit itself to the texts.
    Handle<LabelWidget> Label_Title, Label_Message, Label_Error;
    Handle<Node> Error_Message;
    Handle<Grid> gridButtons;
    Handle<Node> Button_Obj_OK, Button_Obj_MID, Button_Obj_CANCEL;
    Handle<LabelWidget> Label_OK, Label_MID, Label_CANCEL;
    Handle<ImageWidget> Sprite_OK, Sprite_MID, Sprite_CANCEL;

private:
    void Close(const std::string& sound, const Action& answer);

    bool answered_ = false;
};
