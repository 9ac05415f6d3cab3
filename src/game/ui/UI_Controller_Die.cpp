/*
 * Runs the screen between the end of a play and what follows: score, end buttons, the offer to
 * continue, rewarded ads and the upgrade of the place. DO_Playing_Die splits into EndNormalPlay
 * and EndMatch; both set a delay through ScheduleEndButtons, which StepEndButtons counts down
 * before it slides in the bottom row. DO_Playing_Continue leads back into the play, and
 * IS_CONTINUED in KeloGlobal refuses a second continue. Code that shortens the delay must run
 * after ScheduleEndButtons, which overwrites it.
 */
#include "game/ui/UI_Controller.h"

#include <exception>
#include <utility>

#include "game/data/DB_Place.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloGlobal.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag_Next.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/services/KeloADs.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_ContinueCounter.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"

namespace {

using Mode = SC_PlayController;

// Modes outside this range get neither the score board nor the free continue button.
bool IsRecordMode() { return Play().PLAY_MODE >= 1 && Play().PLAY_MODE <= Mode::PLAY_MODE_MAX; }

bool IsFarTowards(int record) {
    const int hits = Profile().HIT_CURRENT();
    const float share = KeloConfig::SHOW_UP_BUTTON_AD_CONTINUE_RATE_OVER_TOP * static_cast<float>(record);
    // Both limits are strict. With a rate of 0.5 and a record of 100, 50 hits fail and 51 pass;
    // with a record of 40 the share is only 20, but 31 hits are still needed.
    return hits > 30 && hits > TruncateToInt(share);
}

// An ad is offered only for a play that is worth saving.
bool IsWorthAnAd() {
    auto& profile = Profile();
    switch (Play().PLAY_MODE) {
        case Mode::PLAY_MODE_ORIGINAL: return IsFarTowards(profile.HIT_TOP());
        case Mode::PLAY_MODE_JABJAB: return IsFarTowards(profile.MODE_JABJAB_HIT_TOP());
        case Mode::PLAY_MODE_ASSAULT: return IsFarTowards(profile.MODE_ASSULT_HIT_TOP());
        case Mode::PLAY_MODE_100HITS:
            // Accepts 61 to 99 hits, since at 100 the goal is reached. The time must also be under
            // one and a half times the best: with a best of 20, 29 passes and 30 does not.
            return profile.HIT_CURRENT() > 60 && profile.HIT_CURRENT() < 100 &&
                   profile.MAX_PLAYTIME_CURRENT() < 1.5f * profile.MODE_100_PLAYTIME_FAST_TOP();
        default: return false;
    }
}

// The grade counts from zero, so grade 0 of a place with five conditions reads "1 / 5". The
// lookups use at(), which throws outside the tables; Show_PlaceUpgrade checks the grade against
// kTopGrade before calling.
std::string GradeUpMessage(int grade) {
    const TD& td = Texts();
    const auto& place = DB_Place::arPlaceData.at(Profile().CURRENT_PLACE_INDEX);
    const std::string reward = std::to_string(KeloConfig::FAMOUS_UPGRADE_REWARD.at(grade)) + td.COIN;
    const std::string progress = std::to_string(grade + 1) + " / " + std::to_string(place.arUPGRADE_CONDITION.size());
    return "[FFFF55]" + td.REWARD + " : " + reward + "[ffffff]\n" +               //
           td.PLACE_FAMOUS_NEW + " : " + place.arUPGRADE_NAME.at(grade) + "\n" +  //
           "(" + td.PLACE_FAMOUS_GRADE + " : " + progress + ")\n";
}

}  // namespace

void UI_Controller::DO_Playing_Die(int PLAYER_ORDER) {
    // The result of a live match can arrive after the player has left it.
    if (!Play().IsSinglePlay() && !Play().IsChampionship()) return;

    iTab_Play = TAB_PLAY_PLAYING_DIE;
    UI_PLAY_TAB_PLAYING_BOT->Move_To_Target(TARGET_POS_BOT);
    if (Play().PLAY_MODE != Mode::kTutorialMode) {
        UI_PLAY_TAB_PLAYING_DIE_TOP->GetNode().position = TARGET_POS_CENTER;
        UI_PLAY_TAB_PLAYING_DIE_TOP->SetActive(true);
    }
    Button_UI_GiveUp->SetActive(Play().IsSinglePlay());
    // Both continue buttons start hidden, and the branches below switch on the one they offer. The
    // grid is laid out after that, because the set of visible buttons has changed.
    Button_Continue->SetActive(false);
    Button_Rewarded_AD_Continue->SetActive(false);
    if (Play().IsSinglePlay()) {
        EndNormalPlay();
    } else {
        EndMatch(PLAYER_ORDER);
    }
    Grid_End_Panel_Buttons->Reposition();
}

void UI_Controller::EndMatch(int loser) {
    // A friendly match is scored on the spot, without asking the server to confirm it.
    if (Play().PLAY_TYPE == Mode::PLAY_TYPE_4_CHAMPS_FRIENDLY) {
        uiPlayEndPanel->ShowEndScore_Champs(Mode::PLAY_TYPE_4_CHAMPS_FRIENDLY, loser, -1);
    } else {
        uiPlayEndPanel->InitEndScore_Champs();  // The server's reply fills the board.
        KeloServerAction::Ins()->brakko_champs_match_confirm_doing(loser);
    }
    ScheduleEndButtons(KeloConfig::PLAYING_DIE_WAIT_BUTTON_BOT);
    // The coin ad is not offered after a match.
    Button_Rewarded_AD_Coin->SetActive(false);
}

void UI_Controller::EndNormalPlay() {
    if (IsRecordMode()) {
        uiPlayEndPanel->ShowEndScore_Normal();
        UI_PLAY_TAB_PLAYING_TOP_PASSION_GAUGE->Move_To_Target(TARGET_POS_TOP);
    }
    if (Play().PLAY_MODE == Mode::PLAY_MODE_ORIGINAL) ShowQuestInfo();
    UI_STATUSBAR_RANKING->Move_To_Target(TARGET_POS_CENTER);

    const bool ad_free = Profile().INFINITY_AD_FREE() == 1;
    // With a delay of 0 no progress bar is started, and the buttons come in at the next
    // StepEndButtons.
    ScheduleEndButtons(ad_free ? 0 : KeloConfig::PLAYING_DIE_WAIT_BUTTON_BOT);
    if (ad_free) DismissProgressBarBottomPanel(false);
    if (Play().IsPractice()) fPlayingDieButtonDelay_BOT = 0;

    if (KeloGlobal::Ins()->IS_CONTINUED()) {
        // The mark must be cleared before the next call, because Show_PlaceUpgrade returns false
        // while it is set. A play that was already continued gets no second offer on this path.
        KeloGlobal::Ins()->SetIS_CONTINUED(false);
        ShowPlaceUpgradeOrInterstitial();
    } else if (Profile().INFINITY_TRAINER() == 1) {
        // This branch shows no interstitial, whether or not a place upgrade follows.
        OfferFreeContinue();
    } else if (IsWorthAnAd()) {
        OfferContinueByAd();
    } else {
        ShowPlaceUpgradeOrInterstitial();
    }
}

void UI_Controller::ScheduleEndButtons(float delay) {
    isPlayingDieButtons_BOT = true;
    fPlayingDieButtonDelay_BOT = delay;
    if (delay > 0) ShowProgressBarBottomPanel(false);
}

void UI_Controller::StepEndButtons() {
    if (!isPlayingDieButtons_BOT) return;
    // Each call takes one step of UI time off the delay: with 0.5 left and steps of 0.2, the third
    // call reaches -0.1 and opens the buttons.
    fPlayingDieButtonDelay_BOT -= GControl::deltaTime_UI();
    if (fPlayingDieButtonDelay_BOT > 0) return;

    // Cleared at once so that the row slides in a single time per schedule.
    isPlayingDieButtons_BOT = false;
    UI_PLAY_TAB_PLAYING_DIE_BOT->Move_To_Target(TARGET_POS_CENTER, UNIT::WHERE::IN);
    DismissProgressBarBottomPanel(false);
    // The skip mark works once. OfferContinueByAd and Show_PlaceUpgrade set it so that no prompt
    // covers their own window, and reading it here resets it for the next play.
    if (!std::exchange(isManualOpenBoxSkip, false)) ShowPromptAfterPlay();
}

void UI_Controller::DismissDiePanel() {
    // End buttons that are still waiting would slide in over the next screen.
    if (std::exchange(isPlayingDieButtons_BOT, false)) DismissProgressBarBottomPanel(false);
    UI_PLAY_TAB_PLAYING_DIE_TOP->SetActive(false);
    UI_PLAY_TAB_PLAYING_DIE_BOT->Move_To_Target(TARGET_POS_BOT, UNIT::WHERE::OUT);
}

void UI_Controller::OfferFreeContinue() {
    // A 100 hits play that reached its goal has nothing left to continue.
    const bool finished = Play().PLAY_MODE == Mode::PLAY_MODE_100HITS && Profile().HIT_CURRENT() == 100;
    Button_Continue->SetActive(IsRecordMode() && !finished);
    if (Play().PLAY_MODE == Mode::PLAY_MODE_ORIGINAL) Show_PlaceUpgrade();
}

void UI_Controller::OfferContinueByAd() {
    KeloADs::Ins()->Hide_Rectangle_Banner(11);
    // Cuts short the wait that EndNormalPlay has just scheduled, so the bottom row with the ad
    // button comes in while the countdown runs.
    fPlayingDieButtonDelay_BOT = 0;
    isManualOpenBoxSkip = true;
    uiContinueCounter->SetActive(true);
    uiContinueCounter->Init();
    uiContinueCounter->StartContinueCounter();
    ShowReviveOffer(true);
}

// The offer and the ordinary end buttons exclude each other: true hides famous, give up and retry,
// and false brings them back in place of the ad button.
void UI_Controller::ShowReviveOffer(bool offered) {
    for (Node* button : {Button_UI_BOT_Famous, Button_UI_GiveUp, Button_UI_Retry}) button->SetActive(!offered);
    Button_Rewarded_AD_Continue->SetActive(offered);
    Grid_End_Panel_Buttons->Reposition();
}

void UI_Controller::PRESS_BUTTON_AD_CONTINUE() {
    if (KeloGlobal::Ins()->IS_CONTINUED() || !Play().IsSinglePlay()) return;
    uiContinueCounter->Dismiss();
    // These players continue without an ad. The mark must still be unset here, as
    // DO_Playing_Continue refuses when it finds it set.
    if (Profile().INFINITY_TRAINER() != 0 || OS_Support::IsPaidEdition()) {
        DO_Playing_Continue();
        return;
    }
    // The ad's reward clears the mark again and continues.
    KeloGlobal::Ins()->SetIS_CONTINUED(true);
    KeloADs::Ins()->Hide_Rectangle_Banner(8);
    try {
        KeloADs::Ins()->Show_Rewarded_Ads_Continue_Reward();
    } catch (const std::exception&) {
        ShowToast("ERROR : " + Texts().AD_REWARDED_AD_NO_MORE_ADS, false);
    }
}

void UI_Controller::DO_Playing_Continue() {
    if (KeloGlobal::Ins()->IS_CONTINUED()) {
        ShowToast(Texts().PLAY_CONTINUE_CANNOT_MULTIPLE_TIMES, false);
        return;
    }
    Play().Continue_Game_Init();
    KeloADs::Ins()->Hide_Rectangle_Banner(9);
    ResumePlayScreen();
    // From now on another continue is refused; the mark lasts until EndNormalPlay reads and clears
    // it at the next end.
    KeloGlobal::Ins()->SetIS_CONTINUED(true);
    ShowToast(Texts().PLAY_CONTINUE, false);
    PrepareTrackForContinue();
    PlayUiSound(KeloManagerSound::SOUND_ETC_REVIVE);
    KeloAnalytics::Ins()->LogEvent("SINGLE_PLAY", "CONTINUE", std::to_string(Play().PLAY_MODE));
}

void UI_Controller::PrepareTrackForContinue() {
    SC_PlayerController& own = *Play().playerController_1;
    const int mode = Play().PLAY_MODE;
    // Only these two modes show the next sandbag position again, and assault removes its sandbags
    // instead. In the remaining modes resetting the player is enough.
    if (mode == Mode::PLAY_MODE_ORIGINAL || mode == Mode::PLAY_MODE_100HITS) {
        own.arNextPositionSandbag.at(KeloConfig::SETTING_NEXT_POSITION_TYPE())
            ->Show(mode == Mode::PLAY_MODE_ORIGINAL ? 2 : 3, own.SANDBAG_POS_NEXT, own.iGenerateSandbagCnt);
    } else if (mode == Mode::PLAY_MODE_ASSAULT) {
        own.DisableAllSandbags();
    }
    own.player->ResetPlayerMode();
}

void UI_Controller::PRESS_BUTTON_AD_GET_COIN() {
    if (KeloGlobal::Ins()->IS_REWARDED_AD_COIN()) return;
    // Set before the ad is requested, so a second press cannot ask for another reward.
    KeloGlobal::Ins()->SetIS_REWARDED_AD_COIN(true);
    const double coins = static_cast<double>(KeloConfig::AD_REWARDED_BASE_COIN) * Profile().CoinCardFactor();
    // Fractions are cut off, not rounded: a base of 25 with a factor of 1.5 gives 37.5 and pays
    // 37.
    KeloADs::Ins()->Show_Rewarded_Ads_Coin_Reward(KeloADs::kRewardCoins, TruncateToInt(coins));
}

void UI_Controller::ShowPlaceUpgradeOrInterstitial() {
    // The two exclude each other: the interstitial is requested only when no upgrade popup was
    // opened.
    if (!Show_PlaceUpgrade()) KeloADs::Ins()->Show_Interstitial(KeloADs::INTERSTITIAL_RESUME_TYPE_SINGLE_START);
}

bool UI_Controller::Show_PlaceUpgrade() {
    if (KeloGlobal::Ins()->IS_CONTINUED() || !DB_Place::isPlaceUpgradeable) return false;
    // Used up before the grade is checked, so one notice leads to at most one popup. Grades from 0
    // to kTopGrade - 1 can still rise; others end here with false.
    DB_Place::isPlaceUpgradeable = false;
    const int grade = Profile().CURRENT_PLACE_UPGRADE;
    if (grade < 0 || grade >= DB_Place::kTopGrade) return false;

    KeloADs::Ins()->Hide_Rectangle_Banner(100);
    isManualOpenBoxSkip = true;
    const std::string title = DB_Place::GetPlaceUpgradeTitle() + " " + Texts().PLACE_FAMOUS_GRADE_UP;
    // The grade is earned however the popup is closed: the back key must not throw it away.
    UI_PopUp::MakePopUp_OK(title, GradeUpMessage(grade), {this, &UI_Controller::PlaceFamousness_Upgrade})
        ->ConfirmOnBackKey();
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_FAMOUS_UPGRADE, 1, 0);
    return true;
}

void UI_Controller::PlaceFamousness_Upgrade() {
    // The grade is read when the popup is confirmed, not when it was opened: a current grade of 2
    // becomes 3.
    PlaceController::Ins()->UpgradePlace(Profile().CURRENT_PLACE_UPGRADE + 1);
}

void UI_Controller::ShowPlaceUpgradeInfo() {
    UI_PLACE_UPGRADE_INFO->SetActive(true);
    KeloADs::Ins()->Hide_Rectangle_Banner(200);
    Label_Place_Upgrade_Info_Title->SetText(DB_Place::GetPlaceUpgradeTitle() + " " + Texts().PLACE_FAMOUSNESS);
    Label_Place_Upgrade_Info->SetText(DB_Place::GetPlaceUpgradeCondition());
    uiPlayEndPanel->DismissFamousButtonLighting();
}

void UI_Controller::DismissPlaceUpgradeInfo() { UI_PLACE_UPGRADE_INFO->SetActive(false); }

void UI_Controller::ShowQuestInfo() {
    if (KeloConfig::FLAG_NORMAL_QUEST_ON && Play().IsSinglePlay()) questNormal->Show_GenerateQuestNormal();
}

void UI_Controller::DismissQuestInfoInPlaying() { questNormal->DismissQuestInfo_InPlayingScene(); }

void UI_Controller::DismissQuestInfo() { questNormal->DismissQuestInfo(); }

void UI_Controller::ShowProgressBarBottomPanel(bool isForce) {
    // A forced panel stays in charge: later calls change nothing until it has been dismissed with
    // force.
    if (isForceShow_ProgressBarBottomPanel) return;
    isForceShow_ProgressBarBottomPanel = isForce;
    Obj_PlayingDieProgressBar_BOT_Waiting->SetActive(true);
    // The guard of an earlier showing is stopped first, so that it cannot hide the panel that has
    // just been shown again.
    cExceptionProgressBar.Stop();
    cExceptionProgressBar = StartRoutine(ExceptionGuardActiveFalse(Obj_PlayingDieProgressBar_BOT_Waiting));
}

void UI_Controller::DismissProgressBarBottomPanel(bool isForce) {
    // An unforced dismissal, such as the one from StepEndButtons, leaves a forced panel standing.
    if (isForceShow_ProgressBarBottomPanel && !isForce) return;
    isForceShow_ProgressBarBottomPanel = false;
    Obj_PlayingDieProgressBar_BOT_Waiting->SetActive(false);
}
