/*
 * Takes the player into the championship and back out. The menu button checks the entry condition,
 * the start methods begin a match against the AI or a live opponent, StartMatch charges and counts
 * it, and LeaveMatch puts back what it changed. An AI match first sends a challenge to the server,
 * while real and friendly ones go straight through StartLiveMatch. The steps share PLAY_TYPE and
 * PLAY_MODE of the play controller.
 */
#include "game/ui/UI_Controller.h"

#include "game/champs/RankingType.h"
#include "game/champs/UI_MenuChamps.h"
#include "game/frame/KeloManagerBGM.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/KeloServerAction.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_MenuPlay.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PopUp.h"
#include "game/ui/UI_StartCounter.h"
#include "platform/Widgets.h"

namespace {

constexpr int kHitsToEnter = 30;

// The streak is forfeit until a win gives it back, so quitting in the middle of a match loses it.
void StakeStreak() {
    // The copy must come first: a streak of 5 is kept aside as 5 and then stored as 0, while in
    // the opposite order both would be 0.
    Profile().TOTAL_CHAMPS_WINNING_STREAK_BEFORE_WIN_CHECK = Profile().CHAMPS_WINNING_STREAK();
    Profile().SetCHAMPS_WINNING_STREAK(0);
}

void CountMatch() {
    auto& profile = Profile();
    // Friendly matches have their own counter and return early, so they never put the streak at
    // stake.
    if (Play().PLAY_TYPE == SC_PlayController::PLAY_TYPE_4_CHAMPS_FRIENDLY) {
        profile.SetTOTAL_CHAMPS_FRIENDLY_MATCH(profile.TOTAL_CHAMPS_FRIENDLY_MATCH() + 1);
        return;
    }
    if (Play().IsAiMatch()) {
        profile.SetTOTAL_CHAMPS_AI_MATCH(profile.TOTAL_CHAMPS_AI_MATCH() + 1);
    } else {
        profile.SetTOTAL_CHAMPS_REAL_MATCH(profile.TOTAL_CHAMPS_REAL_MATCH() + 1);
    }
    StakeStreak();
}

}  // namespace

void UI_Controller::Press_StartButton_UI_Champs() {
    if (iTab_Play == TAB_PLAY_PLAYING) return;
    KeloManagerBGM::Ins()->playBGM(KeloManagerBGM::BGM_0_LetsRock, false);
    // A best of exactly 30 hits is enough; 29 gets the popup.
    if (Profile().HIT_TOP() >= kHitsToEnter) {
        // The reply opens the menu.
        KeloServerAction::Ins()->ranking_get_doing(RankingType::kLadder, RankingType::kAroundOwnRank, -1, 1.3f);
    } else {
        UI_PopUp::MakePopUp_OK(Texts().CHAMPS, Texts().CHAMPS_NEED_CONDITION);
    }
}

void UI_Controller::Show_UI_Champs() {
    menuChamps->ShowStart();
    Play().PLAY_MODE = SC_PlayController::PLAY_MODE_CHAMPS;
}

void UI_Controller::Dismiss_UI_Champs() { menuChamps->Dismiss(); }

void UI_Controller::DO_Playing_Start_PvP_AI() {
    if (CheckReviewPopUp()) return;
    SetTouchBlock(0.3f, 0);
    Label_Coin_This_Stage->SetActive(false);
    KeloServerAction::Ins()->champs_challenge_doing();
    KeloAnalytics::Ins()->LogEvent("CHAMPS", "AI", 1);
}

void UI_Controller::DO_Playing_Start_PvP_Real() { StartLiveMatch("REAL"); }

void UI_Controller::DO_Playing_Start_PvP_Friendly() { StartLiveMatch("FRIENDLY"); }

void UI_Controller::StartLiveMatch(const std::string& kind) {
    Dismiss_UI_Champs();
    StartPlayingGame();
    DismissProgressBar();
    KeloAnalytics::Ins()->LogEvent("CHAMPS", kind, 1);
}

void UI_Controller::SkipLiveMatch() {
    Dismiss_UI_Champs();
    DismissProgressBar();
    Menu_Out(MENU_BASE, 4);
    UI_STATUSBAR_RANKING->Move_To_Target(TARGET_POS_TOP);
    Play().playerController_2->SetShaderColorCharacter(3, 0);  // as the countdown would; LeaveMatch takes it back
    // StartMatch would stake the streak through CountMatch. This path does not call it, so a real
    // match stakes it here, without spending a coin or raising a match counter.
    if (Play().PLAY_TYPE == SC_PlayController::PLAY_TYPE_3_CHAMPS_REAL) StakeStreak();
}

void UI_Controller::StartMatch() {
    UI_MenuPlay::Ins()->Label_PassionGague_Mode_Name->SetActive(false);
    DismissQuestInfoInPlaying();
    SetUpControls(false);
    uiStartCount->StartCount(0);
    menuChamps->SpendChampsActionCoin(1);
    CountMatch();
    Play().GenerateSandbag_First(2);
}

// Undoes what the match borrowed: the opponent's place and the basic mode.
void UI_Controller::LeaveMatch() {
    Play().playerController_2->SetShaderColorCharacter(2, 0);
    PlaceController::Ins()->SetPlace(7, Profile().CURRENT_PLACE_INDEX);
    Play().playerController_2->SetShaderColorSandbag();
    // Show_UI_Champs had switched the mode to PLAY_MODE_CHAMPS; the stored one takes over again.
    Play().PLAY_MODE = UI_MenuPlay::StoredMode();
}

void UI_Controller::ReturnToChampsMenu() {
    // Has to come before the button press below, which does nothing while the tab is
    // TAB_PLAY_PLAYING.
    DO_Playing_Back_To_Main();
    menuChamps->ShowInit();
    Press_StartButton_UI_Champs();
    Play().playerController_2->SetShaderColorSandbag();
}
