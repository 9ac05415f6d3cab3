// Lessons and newbie stages end at a number of hits rather than at a mistake.

#include "game/collection/KeloManagerManual.h"
#include "game/collection/UI_Newbie.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/PlaceManager.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"

namespace {

constexpr int kLastStageHits = 10;
constexpr float kFullPlayTimeBox = 600000;

// Values of NEWBIE_TUTORIAL_END_PROCESS.
constexpr int kEndWithPopUp = 1;
constexpr int kEndInShopFirst = 2;
constexpr int kEndInShopLast = 4;

}  // namespace

// Called from SetHIT for this device's player, after the hit count is stored. The tests use at
// least rather than equal, so a count that jumps past the goal still ends the lesson.
void SC_PlayerController::CheckLessonGoal() {
    SC_PlayController& play = Play();
    const bool lesson_done = iHit >= KeloConfig::TUTORIAL_END_HIT_COUNT;
    const int code = play.PLAY_MODE_NEWBIE_NEED_HIT_CODE;
    if (play.PLAY_MODE == SC_PlayController::kTutorialMode) {
        if (lesson_done && !play.PLAY_MODE_TEACHER) Ui().ShowManual_PassionGauge();
    } else if (code == SC_PlayController::kNewbieFixedBagsCode && lesson_done) {
        EndNewbieStage(2, {this, &SC_PlayerController::BackToNewbiePanel});
    } else if (code == SC_PlayController::kNewbieLastStageCode && iHit >= kLastStageHits) {
        KeloConfig::fDelayPlayTimeReward = kFullPlayTimeBox;
        EndNewbieStage(3, {this, &SC_PlayerController::Newbie_BackToMain});
        play.PLAY_MODE_NEWBIE_NEED_HIT_CODE = 0;  // only now: the code keeps the death off the records
    }
}

// Touches are blocked and the callback handed over before the fighter dies, so the stage is
// already completed when the death begins. kDieByMode tells this end from a mistake.
void SC_PlayerController::EndNewbieStage(int number, Action on_ok) {
    Ui().SetTouchBlock(2, 0);
    UI_Newbie::CompleteStep(number, std::move(on_ok));
    player->Die(SC_Player::kDieByMode);
}

void SC_PlayerController::BackToNewbiePanel() {
    Ui().DO_Playing_Back_To_Main();
    Profile().uiNewbie->Show();
}

void SC_PlayerController::Newbie_BackToMain() {
    Ui().SetTouchBlock(1, 0);
    Ui().ShowProgressBar(1.5f);
    StartRoutine(Newbie_BackToMain_Do());
}

Routine SC_PlayerController::Newbie_BackToMain_Do() {
    UI_Controller& ui = Ui();
    // Gives the progress bar time to appear, so that it covers the change of place and menu.
    co_await Seconds(0.05f);
    PlaceController::Ins()->SetPlace(8, 0);
    // The menu must be back before the shop step below, which opens the shop through it.
    ui.DO_Playing_Back_To_Main();
    co_await Seconds(0.1f);
    ui.DismissProgressBar();

    const int ending = KeloConfig::NEWBIE_TUTORIAL_END_PROCESS;
    if (ending == kEndWithPopUp) ShowFinalNewbiePopUp();
    // Ending 1 has shown its pop-up and stops here; 2, 3 and 4 go on to the shop; values outside 1
    // to 4 do neither.
    if (ending < kEndInShopFirst || ending > kEndInShopLast) co_return;
    Profile().SetPLAYING_TOTAL_COUNT_NORMAL(1);
    PlaceManager::CountGiftBoxInvitation();
    co_await Seconds(0.05f);
    ui.Show_UI_Shop_Through_Main();
}

void SC_PlayerController::ShowFinalNewbiePopUp() {
    const TD& texts = Texts();
    // The manual waits for the OK: it starts in MakeManualStartReal, not when the pop-up opens.
    UI_PopUp::MakePopUp_OK(texts.APP_NAME, texts.MANUAL_FINAL1 + "\n" + texts.MANUAL_FINAL2,
                           {this, &SC_PlayerController::MakeManualStartReal});
}

void SC_PlayerController::MakeManualStartReal() {
    Ui().SetTouchBlock(1, 0);
    KeloManagerManual::Ins()->ShowManual_Realplay();
}
