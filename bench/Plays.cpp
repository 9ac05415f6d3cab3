/*
 * Sets up and drives plays through the game's own singletons. StartBusyPlay writes the choice into
 * the player's data and the live controllers before it starts the play, PlayFor alternates the
 * bot's moves with the game's events, and BackToMenu returns to where the next play can start.
 */
#include "Plays.h"

#include "game/data/DB_Place.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/UNIT.h"
#include "game/ui/UI_Controller.h"
#include "platform/Time.h"

Game Champion(const DriverOptions& options) {
    // One character for each place, all of the same grade.
    const std::string top_grades(DB_Place::kCount, DB_PlayerGameData::changeIntToChar(DB_Place::kTopGrade + 1));
    Game game({.driver = options,
               .profile = {{"HIT_TOP", 5000},
                           {"MODE_JABJAB_HIT_TOP_V3", 5000},
                           {DB_PlayerGameData::PREF_NAME_COLLECTION_PLACE_01, top_grades}}});
    game.MakeVeteran();
    return game;
}

TrackBot StartBusyPlay(Game& game, PlayChoice choice) {
    DB_PlayerGameData::Ins()->SetCurrentPlace_Index(choice.place);
    PlaceController::Ins()->SetPlace(0, choice.place);
    DB_PlayerGameData::Ins()->SetCurrentAura_Index(choice.aura);
    SC_PlayController::Ins()->Aura_Gameobject_Change(UNIT::PLAYER_ME, choice.aura);
    SC_PlayController::Ins()->PLAY_MODE = choice.mode;
    game.StartPlay();
    return TrackBot(game, choice.mode == SC_PlayController::PLAY_MODE_ASSAULT ? 0 : 0.1);
}

void PlayFor(Game& game, TrackBot& bot, double seconds) {
    for (const double end = Time::Now() + seconds; Time::Now() < end; game.Events()) {
        // Checked before each move, so that a play that has ended throws instead of being measured
        // as a busy one.
        if (!game.Track().running || game.Exited()) throw DriverError("the play ended early");
        bot.Act();
    }
}

void BackToMenu(Game& game) {
    UI_Controller::Ins()->DO_Playing_Back_To_Main();
    game.Events();
}
