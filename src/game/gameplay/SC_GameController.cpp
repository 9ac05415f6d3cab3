/*
 * Finds the shared controller, or creates it on first use.
 */
#include "game/gameplay/SC_GameController.h"

SC_GameController* SC_GameController::ins() { return Singleton<SC_GameController>::FindOrCreate("SC_GameController"); }
