/*
 * Runs a tutorial play on top of the normal game: it switches pages, hints and captions on and
 * off, starts the play through Ui() and passes the move and attack buttons to the player
 * controller. SetModeTutorial picks the variant, which decides how many hits end the lesson and
 * where the player goes afterwards. The pages lead from the tutorial button to the start button,
 * the play with its hints, the passion gauge and the final page. Giving up and completing both
 * pass through Exit, which takes back the shared state: isManualOpenBoxSkip, UI_MANUAL_START_PLAY
 * and PLAY_MODE.
 */
#include "game/collection/UIManualStartPlay.h"

#include "game/collection/KeloManagerManual.h"
#include "game/collection/UI_Newbie.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/WrongPress.h"
#include "game/texts/CS_ManagerLanguage.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"

void UIManualStartPlay::OnFrame() {
    // The member starts at -1, so the labels are filled on the first frame, and after that only
    // when the language value differs from the one kept here.
    if (std::exchange(LC, CS_ManagerLanguage::LC) != CS_ManagerLanguage::LC) InitText();
}

void UIManualStartPlay::InitText() {
    const TD& texts = Texts();
    Label_Press_Tutorial_Button->SetText(texts.MANUAL_PRESS_TUTORIAL_BUTTON);
    Label_Press_Start_Button->SetText(texts.MANUAL_PRESS_START_BUTTON);
    Label_Manual_Top_NextPosition->SetText(texts.MANUAL_GREEN_MARK_IS_NEXT_POSITION);
    Label_Manual_Top_PassionGauge->SetText(texts.MANUAL_PASSION_GAUGE);
    Label_Manual_Die_Move->SetText(texts.MANUAL_DIE_MOVE);
    Label_Manual_Die_Attack->SetText(texts.MANUAL_DIE_ATTACK);
    Label_Manual_Combo_Start->SetText(texts.MANUAL_COMBO_START);
    Label_Manual_Combo_Keep->SetText(texts.MANUAL_COMBO_KEEP);
    Label_Manual_Combo_Bonus->SetText(texts.MANUAL_COMBO_BONUS);
    Label_Manual_Rapid_Shot->SetText(texts.MANUAL_RAPID_HIT);
    Label_Button_Tutorial_Complete->SetText(texts.MANUAL_TUTORIAL_END);
}

// The hit count is shared configuration, not a member. A MODE other than the two variants is
// stored but leaves the count as it was.
void UIManualStartPlay::SetModeTutorial(int MODE) {
    iModeTutorial = MODE;
    if (MODE == kGuidedPlay) KeloConfig::TUTORIAL_END_HIT_COUNT = 10;
    if (MODE == kNewbiePractice) KeloConfig::TUTORIAL_END_HIT_COUNT = UI_Newbie::kHitsOfFirstSteps;
}

// The hint that is the given node is shown and the other hidden; nullptr matches neither, so both
// go. The end button is hidden as well, so a caller that wants it must switch it on afterwards, as
// Show_Manual_Button_GiveUp does.
void UIManualStartPlay::ShowHint(const Node* page) {
    for (Node* hint : {Obj_Manual_Playing_Button_Move, Obj_Manual_Playing_Button_Attack}) hint->SetActive(hint == page);
    Obj_Manual_Playing_Button_Tutorial_End->SetActive(false);
}

void UIManualStartPlay::ShowCaption(const LabelWidget* caption) {
    for (LabelWidget* each : {Label_Manual_Top_NextPosition, Label_Manual_Top_PassionGauge})
        each->SetActive(each == caption);
}

void UIManualStartPlay::Show_Manual_Press_Button_Manual() {
    // Stays set for as long as the tutorial lasts; Exit clears it.
    Ui().isManualOpenBoxSkip = true;
    SetActive(true);
    Obj_Manual_Press_Tutorial_Button->SetActive(true);
    Obj_Manual_Playing_Button_Tutorial_GiveUp->SetActive(true);
    Obj_Page_Text_Final->SetActive(false);
    ShowHint(nullptr);
    ShowCaption(nullptr);
}

void UIManualStartPlay::Tutorial_Next_Press_Start_Button() {
    Obj_Manual_Press_Tutorial_Button->SetActive(false);
    Obj_Manual_Press_Start_Button->SetActive(true);
}

void UIManualStartPlay::StartPlay(int option) {
    ShowCaption(Label_Manual_Top_NextPosition);
    Obj_Manual_Press_Start_Button->SetActive(false);
    Ui().DO_Playing_Start_Normal_Option(option);
    // Press_Button_GiveUp reads this node's active state to tell whether a play has been started.
    Obj_Manual_Playing->SetActive(true);
}

void UIManualStartPlay::Show_Manual_PassionGauge() {
    ShowHint(nullptr);
    Obj_Manual_Playing_Button_Tutorial_GiveUp->SetActive(false);
    ShowCaption(Label_Manual_Top_PassionGauge);
    // This mode lasts until Exit puts the original one back.
    Play().PLAY_MODE = SC_PlayController::kPassionLessonMode;
}

void UIManualStartPlay::Show_Manual_Button_GiveUp() {
    Ui().SetTouchBlock(1.7f, 0);
    ShowHint(nullptr);
    ShowCaption(nullptr);
    Obj_Manual_Playing_Button_Tutorial_End->SetActive(true);
    Obj_Page_Text_Final->SetActive(true);
}

void UIManualStartPlay::Press_Button_Move() { Play().playerController_1->Move(); }

void UIManualStartPlay::Press_Button_Attack() { Play().playerController_1->Attack(); }

void UIManualStartPlay::Press_Button_Move_Fail() { ExplainWrongStep(); }

void UIManualStartPlay::Press_Button_Attack_Fail() { ExplainWrongPunch(); }

void UIManualStartPlay::Press_Top_Panel_Lock() {
    UI_PopUp::MakePopUp_OK(Texts().TUTORIAL, Texts().TUTORIAL_LOCK_TOP_PANEL);
}

// Before the start the mode is still an ordinary one, in which a death would count as a play.
void UIManualStartPlay::Press_Button_GiveUp() {
    if (Obj_Manual_Playing->IsActive()) Ui().DO_Playing_Button_Die();
    Exit();
}

void UIManualStartPlay::Press_GiveUp_Tutorial() {
    // The choice is made when the popup opens: the guided play simply exits, while the practice
    // also brings the newbie page back.
    const auto leave = iModeTutorial == kGuidedPlay ? &UIManualStartPlay::Exit : &UIManualStartPlay::Exit_To_Newbie;
    UI_PopUp::MakePopUp_OK_CANCEL(Texts().TUTORIAL, Texts().TUTORIAL_DO_YOU_WANNA_QUIT, {this, leave});
}

// The practice is booked as step 1 of UI_Newbie and returns there. The guided play puts up the
// prompt for a real play before this overlay goes.
void UIManualStartPlay::CompleteAndExit() {
    if (iModeTutorial == kNewbiePractice) return CompleteNewbieStage();
    Ui().SetTouchBlock(1, 0);
    KeloManagerManual::Ins()->ShowManual_Realplay();
    Exit();
}

void UIManualStartPlay::CompleteNewbieStage() {
    Ui().SetTouchBlock(0.3f, 0);
    UI_Newbie::CompleteStep(1, {});
    Exit_To_Newbie();
}

void UIManualStartPlay::Exit() {
    Ui().isManualOpenBoxSkip = false;
    Ui().UI_MANUAL_START_PLAY = nullptr;
    Ui().DO_Playing_Back_To_Main();
    Play().PLAY_MODE = SC_PlayController::PLAY_MODE_ORIGINAL;
    // A destroyed node lasts until the end of the frame, so the overlay is hidden first.
    SetActive(false);
    GetNode().Destroy();
}

void UIManualStartPlay::Exit_To_Newbie() {
    Exit();
    // The overlay is already given up for destruction at this point, so the page is reached
    // through the profile and not through a member.
    Profile().uiNewbie->Show();
}
