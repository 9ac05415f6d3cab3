/*
 * Picks a track by mode in single play and by play type otherwise, then starts it if music is on.
 * The last name started is remembered, so an unforced request for the same track changes nothing.
 */
#include "game/data/DB_BGM.h"

#include "game/frame/KeloConfig.h"
#include "game/frame/KeloManagerBGM.h"
#include "game/gameplay/SC_PlayController.h"

namespace {

using Music = KeloManagerBGM;
using Play = SC_PlayController;

const char* NextInRotation() {
    constexpr const char* kRotation[] = {Music::BGM_5_Unbreakable, Music::BGM_1_CoolStage, Music::BGM_4_FatalityRacer};
    int& order = DB_BGM::BGM_BRAKKO_MODE_ORDER;
    // Advances before reading, so from the initial 1 the first pick is entry 2, and the next wraps
    // round to entry 0.
    order = (order + 1) % std::size(kRotation);
    return kRotation[order];
}

const char* TrackOfMode(int mode) {
    switch (mode) {
        case Play::PLAY_MODE_ORIGINAL: return NextInRotation();
        case Play::PLAY_MODE_JABJAB: return Music::BGM_2_Stage9;
        case Play::PLAY_MODE_ASSAULT: return Music::BGM_3_Stage5;
        default: return Music::BGM_1_CoolStage;
    }
}

const char* ChooseTrack() {
    const Play& play = *Play::Ins();
    if (play.IsSinglePlay()) return TrackOfMode(play.PLAY_MODE);
    // Until the run's first play there is no play type, on the title and in the menu alike.
    const bool in_menu = play.PLAY_TYPE == Play::PLAY_TYPE_0_MAIN_NO_PLAY || (play.PLAY_TYPE == -1 && Play::isInited);
    return in_menu ? Music::BGM_1_CoolStage : Music::BGM_0_LetsRock;
}

}  // namespace

void DB_BGM::PlayBGM(bool is_force_start) {
    if (!KeloConfig::SETTING_BGM_ON()) return;
    // Choosing moves the rotation on in the original mode, forced or not. The setting is tested
    // first, so the rotation stands still while music is off.
    const std::string track = ChooseTrack();
    if (!is_force_start && track == BEFORE_BGM_NAME) return;
    BEFORE_BGM_NAME = track;
    Music::Ins()->playBGM(track, true);
}
