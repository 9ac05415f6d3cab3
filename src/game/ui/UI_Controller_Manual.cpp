/*
 * Opens the guided play and invites the player to things not yet tried. ShowManualPlayStart keeps
 * the overlay in UI_MANUAL_START_PLAY, and the methods for the single steps pass their call on to
 * it, doing nothing when there is none. ShowPromptAfterPlay is reached from StepEndButtons once
 * the end buttons come in, and offers either the gift box or the JabJab mode.
 */
#include "game/ui/UI_Controller.h"

#include <utility>

#include "game/collection/KeloManagerManual.h"
#include "game/collection/Overlay.h"
#include "game/collection/UIManualStartPlay.h"
#include "game/frame/KeloConfig.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"

void UI_Controller::ShowManualPlayStart(int PLAY_MODE) {
    SetTouchBlock(0.3f, 0);
    Show_UI_Play();
    UI_MANUAL_START_PLAY =
        OpenOverlay("UI_Manual_START_PLAY", {kLargeOverlayScale, kLargeOverlayScale}).Get<UIManualStartPlay>();

    // Any other mode opens the overlay without setting a tutorial mode or a first step.
    if (PLAY_MODE == kNewbiePractice) {
        UI_MANUAL_START_PLAY->SetModeTutorial(PLAY_MODE);
        UI_MANUAL_START_PLAY->Tutorial_Press_Start_Button_Newbie();
    } else if (PLAY_MODE == kGuidedPlay) {
        UI_MANUAL_START_PLAY->SetModeTutorial(PLAY_MODE);
        UI_MANUAL_START_PLAY->Show_Manual_Press_Button_Manual();
    }
}

void UI_Controller::ShowManualPlayStart_FastStart() {
    ShowManualPlayStart(kGuidedPlay);
    if (UI_MANUAL_START_PLAY) UI_MANUAL_START_PLAY->Tutorial_Next_Press_Start_Button();
}

void UI_Controller::ShowManual_PlayStart_Button_Move() {
    if (UI_MANUAL_START_PLAY) UI_MANUAL_START_PLAY->Show_Manual_Button_Move();
}

void UI_Controller::ShowManual_PlayStart_Button_Attack() {
    if (UI_MANUAL_START_PLAY) UI_MANUAL_START_PLAY->Show_Manual_Button_Attack();
}

void UI_Controller::ShowManual_PlayStart_Button_GiveUp() {
    if (UI_MANUAL_START_PLAY) UI_MANUAL_START_PLAY->Show_Manual_Button_GiveUp();
}

void UI_Controller::ShowManual_PassionGauge() {
    if (UI_MANUAL_START_PLAY) UI_MANUAL_START_PLAY->Show_Manual_PassionGauge();
}

void UI_Controller::ShowManual_PassionGauageEnd() { ShowManual_PlayStart_Button_GiveUp(); }

void UI_Controller::ShowTutorialJabJabMode() {
    // Leaves the play first; ShowTutorialJabJabMode_Just is for callers that need no way back to
    // the main tab.
    DO_Playing_Back_To_Main();
    ShowTutorialJabJabMode_Just();
}

void UI_Controller::ShowTutorialJabJabMode_Just() { KeloManagerManual::Ins()->ShowManual_JabJab_Force(); }

void UI_Controller::InviteToJabJab(Action accept) {
    const bool switched_on = KeloConfig::TUTORIAL_JABJAB_MODE == 1 || KeloConfig::TUTORIAL_JABJAB_MODE == 2;
    // A best of 0 stands for a mode without a score so far, so the invitation ends with the first
    // hit recorded there.
    if (!switched_on || Profile().MODE_JABJAB_HIT_TOP() != 0 || FLAG_MANUAL_ANOTHER_MODE != 0) return;
    UI_PopUp::MakePopUp_OK(Texts().PLAY_MODE_JABJAB, Texts().MANUAL_ANOTHER_MODE, std::move(accept));
}

void UI_Controller::InviteToJabJabAfterFirstGift() {
    if (Profile().GACHA_RANDOM_USING_COUNT() >= 1) InviteToJabJab({this, &UI_Controller::ShowTutorialJabJabMode_Just});
}

// Only the first version of the tutorial, which the server may choose, prompts after a play.
void UI_Controller::ShowPromptAfterPlay() {
    auto& profile = Profile();
    if (KeloConfig::TUTORIAL_FLAG_V3 != 1) return;
    if (profile.PLAYING_TOTAL_COUNT_NORMAL() < 1 || profile.IsNewbie()) return;

    // The coins are checked before the mark is stored, so a player who cannot pay yet keeps the
    // offer for a later play.
    if (profile.GetPrefInt(DB_PlayerGameData::kGiftBoxOfferedKey, 0) == 0 &&
        profile.COIN() >= KeloConfig::SHOP_GACHA_COST) {
        // Stored before the popup opens, so declining also uses up the offer.
        profile.SetPrefInt(DB_PlayerGameData::kGiftBoxOfferedKey, 1);
        const Action open_shop{this, &UI_Controller::Show_UI_Shop_Through_Main};
        // From 100 hits the player may decline; at 99 the popup has only an OK button.
        if (profile.HIT_TOP() >= 100) {
            UI_PopUp::MakePopUp_OK_CANCEL(Texts().GACHA, Texts().GACHA_OPEN_MANUAL, open_shop);
        } else {
            UI_PopUp::MakePopUp_OK(Texts().GACHA, Texts().GACHA_OPEN_MANUAL, open_shop);
        }
    } else if (Play().PLAY_MODE != SC_PlayController::PLAY_MODE_ORIGINAL) {
        // The end screen of the play is still up here, hence the variant that goes back to main
        // first.
        InviteToJabJab({this, &UI_Controller::ShowTutorialJabJabMode});
    }
}
