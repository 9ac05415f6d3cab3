#pragma once

// What the tests of a play look at behind the screen.

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/ui/UI_Controller.h"
#include "support/Game.h"
#include "support/TrackBot.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline constexpr int kJabJab = SC_PlayController::PLAY_MODE_JABJAB;
inline constexpr int kAssault = SC_PlayController::PLAY_MODE_ASSAULT;
inline constexpr int kHundredHits = SC_PlayController::PLAY_MODE_100HITS;

// At the top grade, so that no grade-up comes between two plays.
inline const PrefValues kFamousGym = {{"COLLECTION_PLACE_01", "8" + std::string(254, '0')}};

inline SC_PlayerController& OwnRun() { return *SC_PlayController::Ins()->playerController_1; }
inline SC_PlayerController& OpponentRun() { return *SC_PlayController::Ins()->playerController_2; }
inline SC_Player& Fighter() { return *OwnRun().player; }
inline SC_Player& Opponent() { return *OpponentRun().player; }
inline DB_PlayerGameData& Profile() { return *DB_PlayerGameData::Ins(); }

inline std::string ClipOf(const SC_Player& fighter) { return fighter._animator->CurrentClip()->name; }
inline bool ResultIsOpen() { return UI_Controller::Ins()->iTab_Play == UI_Controller::TAB_PLAY_PLAYING_DIE; }

inline std::vector<SC_Sandbag*> BagsInView(const SC_PlayerController& run = OwnRun()) {
    std::vector<SC_Sandbag*> bags;
    for (SC_Sandbag* bag : run.arSandbags) {
        if (bag->IsActive()) bags.push_back(bag);
    }
    return bags;
}

// A play with the rapid hit gone by, so that every punch counts as itself.
inline Game SettledPlay(const GameSetup& setup = {}) {
    Game game = StartedPlay(setup);
    game.Wait(0.5);
    return game;
}

inline void GiveUp(Game& game) {
    UI_Controller::Ins()->DO_Playing_Button_Die();
    ASSERT_TRUE(game.WaitUntil(ResultIsOpen, 2));
}

inline void Retry(Game& game) {
    game.Wait(1);  // until the end buttons are in
    UI_Controller::Ins()->DO_Playing_Restart();
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
    game.Wait(0.5);
}
