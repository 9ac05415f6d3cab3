/*
 * Turns a press of the back key into one step backwards: it closes the topmost window, leaves a
 * play, closes a side page, or ends at the question whether to quit. HandleBackKey asks its
 * helpers in a fixed order, and a helper that returns true has used up the press, so nothing below
 * it reacts. The choice rests on which windows are active, together with iTab_Play and
 * iMenu_Current.
 */
#include "game/ui/UI_Controller.h"

#include "game/champs/UI_MenuChamps.h"
#include "game/champs/UI_PopUp_ChampsCoin.h"
#include "game/collection/UIManualStartPlay.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_Attendance.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/rewards/UI_PlayTimeRewardBox.h"
#include "game/rewards/UI_Recommendation.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_ContinueCounter.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "game/ui/UI_PopUp.h"
#include "game/ui/UI_Progressbar.h"

// There is no stack of screens: the back key walks one fixed list, from the topmost window down to the menus.
bool UI_Controller::HandleBackKey() {
    if (UI_PopUp::iPopUpCnt > 0) return true;  // Popups watch the key themselves.
    // The lock holds while the value is above zero, so quick repeated presses close one window
    // instead of several. It is set before the touch block is checked, so a press refused there
    // starts the lock too.
    if (fDelayBackKey_Activate > 0) return false;
    fDelayBackKey_Activate = 0.5f;
    if (TouchBlock->IsActive() || TouchBlock_Trainer->IsActive()) return false;

    PlayUiSound(KeloManagerSound::SOUND_BUTTON_1);
    // Must come before the wait check: the language, settings and referral windows can then be
    // closed even while a progress bar is showing.
    if (CloseTopPanel()) return true;
    if (IsWaiting()) return false;
    if (!LeavePlay() && !CloseSidePage()) LeaveMenu();
    return true;
}

bool UI_Controller::CloseTopPanel() {
    if (UI_LANGUAGE->IsActive()) {
        UI_LANGUAGE->SetActive(false);
    } else if (UI_SETTING->IsActive()) {
        Statusbar_Close_Setting();
    } else if (auto* referral = UI_Recommendation::Ins(); referral && referral->IsActive()) {
        referral->Dismiss();
    } else {
        return false;
    }
    return true;
}

// The continue countdown counts as waiting, so the back key cannot skip it.
bool UI_Controller::IsWaiting() const {
    return uiProgressbar->IsActive() || uiProgressbarServer->IsActive() ||
           Obj_PlayingDieProgressBar_BOT_Waiting->IsActive() || ObjProgressBar_Ranking->IsActive() ||
           uiContinueCounter->IsActive();
}

bool UI_Controller::LeavePlay() {
    if (UI_MANUAL_START_PLAY) {
        UI_MANUAL_START_PLAY->Press_GiveUp_Tutorial();
        return true;
    }
    // False lets the search go on to the side pages and menus.
    if (iTab_Play == TAB_PLAY_MAIN || Play().PLAY_TYPE == SC_PlayController::PLAY_TYPE_0_MAIN_NO_PLAY) return false;

    const bool dead = Play().playerController_1->player->isDie;
    // The tab is tested as well as isDie because a match can be over while the own player still
    // stands, namely when the opponent lost.
    if (Play().IsChampionship() && (dead || iTab_Play == TAB_PLAY_PLAYING_DIE)) {
        DO_Playing_Restart();
    } else if (dead) {
        DO_Playing_Back_To_Main();
    } else {
        DO_Playing_Button_Die();
    }
    return true;
}

bool UI_Controller::CloseSidePage() {
    const auto& play_time_box = uiPlayEndPanel->uiPlayTimeRewardBox;
    if (UI_STATUSBAR_RANKING_PAGE->IsActive()) {
        Disable_UI_Ranking_Page();
    } else if (UI_TIME_EVENT_BOX->uiAttendance->IsActive()) {
        UI_TIME_EVENT_BOX->uiAttendance->DismissPanel_Base(true);
    } else if (UI_TIME_EVENT_BOX->Obj_TimeEventBoxBoard->IsActive()) {
        UI_TIME_EVENT_BOX->ExitEventTimeBox();
    } else if (play_time_box->Obj_PopUp_Reward->IsActive()) {
        play_time_box->ExitPopUp();
    } else {
        return false;
    }
    return true;
}

void UI_Controller::LeaveMenu() {
    if (iMenu_Current != MENU_PLAY && iTab_Play == TAB_PLAY_MAIN) {
        Show_UI_Play();
    } else if (menuChamps->uiPopUpChampsCoin->IsActive()) {
        menuChamps->uiPopUpChampsCoin->Dismiss();
    } else if (uiProgressbarChamps->IsActive()) {
        uiProgressbarChamps->PushProgressbarButton();
    } else if (menuChamps->IsActive()) {
        menuChamps->ExitChamps();
    } else {
        BackKey_QuitGamePopUp();
    }
}

void UI_Controller::BackKey_QuitGamePopUp() {
    // Keeps a second question from being stacked on the first; GAME_QUIT_CANCEL clears the flag so
    // that it can be asked again.
    if (isExitPopUp) return;
    isExitPopUp = true;
    // GAME_QUIT_CANCEL passes the same flag to UncoverBanner, so the two calls must stay paired.
    CoverBanner(isBannerOff_ExitPopUp, 2);
    UI_PopUp::MakePopUp()
        ->showPopUp_OK_CANCEL(Texts().GAME_EXIT, Texts().GAME_EXIT_QUESTION, Action{this, &UI_Controller::GAME_QUIT},
                              Action{this, &UI_Controller::GAME_QUIT_CANCEL})
        ->CancelOnBackKey();
}

void UI_Controller::GAME_QUIT() { OS_Support::Ins()->GameExit_Dovrik(); }

void UI_Controller::GAME_QUIT_CANCEL() {
    isExitPopUp = false;
    UncoverBanner(isBannerOff_ExitPopUp, 3);
}
