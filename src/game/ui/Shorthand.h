#pragma once

// The neighbours that nearly every screen talks to. For source files only.

#include <string>

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloManagerSound.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"

inline DB_PlayerGameData& Profile() { return *DB_PlayerGameData::Ins(); }
inline SC_PlayController& Play() { return *SC_PlayController::Ins(); }
inline const TD& Texts() { return *TD::Ins(); }
inline UI_Controller& Ui() { return *UI_Controller::Ins(); }
inline void PlayUiSound(const std::string& name) { KeloManagerSound::Ins()->PlaySound(name); }
