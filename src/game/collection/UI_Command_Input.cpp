/*
 * Copies an item's button sequence in Init, compares each press with the next expected button, and
 * grants the item once the sequence is complete. Init has to run first: while the list is empty, a
 * press gives only sound and vibration.
 */
#include "game/collection/UI_Command_Input.h"

#include "game/collection/ItemKind.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"

void UI_Command_Input::Init(int TYPE, int INDEX) {
    constexpr int kUnknownKindCode = 1010;
    iType = TYPE;
    iIndex = INDEX;
    const ItemKind* kind = ItemKind::Find(TYPE);
    // The second number of a price entry is the position of the command among the kind's commands.
    // An unknown kind gives -1, which fails the range check below.
    const int command = kind ? kind->prices.at(INDEX)[1] : -1;
    if (command >= 0 && command < std::ssize(kind->commands)) {
        arCommandData = kind->commands[command];
        return;
    }
    // An aura keeps its own number in the error code even when Find knows no such kind; another
    // unknown type shows UCI-1010.
    const int code = kind || TYPE == ItemKind::kAura ? TYPE : kUnknownKindCode;
    UI_PopUp::MakePopUp_ERROR(Texts().STYLE, Texts().ERROR + " CODE : UCI-" + std::to_string(code));
}

void UI_Command_Input::Press(Catalog::Button button) {
    PlayUiSound(KeloManagerSound::SOUND_BUTTON_1);
    CheckCommend(button);
}

void UI_Command_Input::CheckCommend(int iThisTimeCommand) {
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_MOVE, 1, 0);
    if (iCommandOrder == arCommandData.size()) return;  // there is no command, or it was completed in this frame

    // The wrong press itself does not count as a new first step. For the command Left, Right, the
    // presses Left, Left, Right take the count to 1, 0 and 0.
    iCommandOrder = iThisTimeCommand == arCommandData[iCommandOrder] ? iCommandOrder + 1 : 0;
    if (iCommandOrder < arCommandData.size()) return;
    // The list is filled only when Init has found the kind, so Find answers with a kind here.
    ItemKind::Find(iType)->Grant(iIndex);
    GetNode().Destroy();
}

void UI_Command_Input::ShowManual() { UI_PopUp::MakePopUp_OK(Texts().STYLE, Texts().STYLE_COMMAND_MANUAL); }

void UI_Command_Input::Close() {
    PlayUiSound(KeloManagerSound::SOUND_BUTTON_1);
    GetNode().Destroy();
}
