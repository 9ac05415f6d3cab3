#pragma once

#include "game/data/DB_PlayerGameData.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/texts/TD.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"
#include "support/Game.h"
#include "support/ServerTap.h"

inline KeloServerAction& Client() { return *KeloServerAction::Ins(); }
inline DB_PlayerGameData& Profile() { return *DB_PlayerGameData::Ins(); }
inline const TD& Words() { return *TD::Ins(); }

// Lets the game read a reply, then cancels the popups and gives their messages. A new call may start afterwards.
inline std::string TakePopups(Game& game) {
    game.Frames(3);
    std::string messages;
    for (UI_PopUp* popup : Scene::Root().GetAllInChildren<UI_PopUp>()) {
        messages += popup->Label_Message->Text();
        popup->CLICK_CANCEL();
    }
    game.Wait(0.6);
    return messages;
}
