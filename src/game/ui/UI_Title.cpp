/*
 * Takes the player from login to the menu. StartGame runs an attempt that polls the login fields
 * of OS_Support, which the login routines and the DevStart steps lead to, until CanEnter lets
 * EnterGame through or the checks run out. isProcessStartGame keeps two attempts from overlapping,
 * while isStartDoing and isStartDone keep a later check from starting the systems again.
 */
#include "game/ui/UI_Title.h"

#include "game/collection/UI_Newbie.h"
#include "game/data/DB_BGM.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Sandbag.h"
#include "game/frame/KeloCameraController.h"
#include "game/frame/KeloManagerBGM.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/Shorthand.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Assets.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Widgets.h"

namespace {

// Each failed check costs 0.2 s before it and 1 s after it, so an attempt gives up after about 4 *
// 1.2 = 4.8 s, plus its physics steps.
constexpr int kChecksAnAttempt = 4;
constexpr float kLoginSpinnerLimit = 10;
// Longer than it is ever needed: the profile's start check, at the end of the television effect, cuts it short.
constexpr float kStartTouchBlock = 10;

std::string TestIdentityNumber() {
    std::string id = Prefs::GetString("RANDOM_ID", "null");
    if (id == "null") {
        // Drawn once and then kept in Prefs, so later runs sign in with the same number.
        id = std::to_string(Random::Int(100, 999));
        Prefs::SetString("RANDOM_ID", id);
    }
    return id;
}

// The Collection is built within one frame, and needs the clips of every fighter and bag (not their pictures).
Routine ReadClipsAhead() {
    for (int fighter = 0; fighter < DB_Character::kCount; ++fighter) {
        // The wait stands before each load, so no two libraries are read in one frame, not even
        // the last fighter's and the first bag's.
        co_await NextFrame();
        Assets::LoadLibrary(DB_Character::GetCharacterData(fighter).CHRACTER_ANIM_NAME);
    }
    for (int bag = 0; bag < DB_Sandbag::kCount; ++bag) {
        co_await NextFrame();
        Assets::LoadLibrary(DB_Sandbag::GetSandbagData(bag).SANDBAG_ANIM_NAME);
    }
}

}  // namespace

void UI_Title::OnStart() {
    StartRoutine(ReadClipsAhead());
    Ui().SetTouchBlock(0.5f, 0);
    Label_Client_Version->SetText(OS_Support::VersionLabel());
    Ui().InitDeviceFrame();
    if (Prefs::GetInt(OS_Support::kLoginStateKey) != OS_Support::kLoginStateSignIn) {
        ShowLoginButtons(0);
        return;
    }
    ShowGameStartButton();
    corLoginProcess_SDK = StartRoutine(OS_Support::Ins()->StartLoginInit(1));
}

void UI_Title::ShowButtons(bool start, bool login) {
    Obj_Button_GameStart->SetActive(start);
    Obj_Grid_Button_Login->SetActive(login);
}

void UI_Title::ShowLoginButtons(int /*CALLER*/) { ShowButtons(false, true); }

void UI_Title::DismissLoginButtons() { ShowButtons(false, false); }

void UI_Title::ShowGameStartButton() { ShowButtons(true, false); }

void UI_Title::StartGame() {
    if (isProcessStartGame) return;
    // Set before the routine starts, so a second press is dropped from the outset. GiveUpWaiting
    // clears it when the attempt fails.
    isProcessStartGame = true;
    corLoginStartGame = StartRoutine(StartGameDoing());
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_MOVE, 1, 0);
}

Routine UI_Title::StartGameDoing() {
    // The counter is a member so that code outside the loop can end it: kStopWaiting, 100, fails
    // the test against 4, and control falls through to GiveUpWaiting.
    for (iLoopLoginStart = 0; iLoopLoginStart < kChecksAnAttempt; ++iLoopLoginStart) {
        co_await Seconds(0.2f);
        co_await PhysicsStep();
        if (CanEnter()) {
            co_await EnterGame();
            co_return;
        }
        Ui().ShowToast(Texts().NEED_GAME_SERVICE_LOGINED, false);
        Ui().ShowProgressBar(Texts().LOGGINING_GAME_SERVER);
        co_await Seconds(1);
    }
    GiveUpWaiting();
}

bool UI_Title::CanEnter() const {
    return OS_Support::GAME_SERVICE_LOGINED && !OS_Support::GPGS_ID.empty() && !isStartDoing && !isStartDone;
}

void UI_Title::GiveUpWaiting() {
    iLoopLoginStart = kStopWaiting;
    isProcessStartGame = false;
    // The first attempt without a login leaves the start button up for another try; from the
    // second on, the login buttons return. If the login succeeded but the id is still empty, the
    // attempt isn't counted.
    if (!OS_Support::GAME_SERVICE_LOGINED && ++iGameServiceLoginTryCnt >= 2) ShowLoginButtons(10);
    Ui().DismissProgressBar();
}

// One system a step, so that no single frame takes long.
Routine UI_Title::EnterGame() {
    // Set before the first wait, so that CanEnter refuses while the systems are being started.
    isStartDoing = true;
    StartRoutine(Ui().SetTouchBlock_Routine(kStartTouchBlock));
    PlayUiSound(KeloManagerSound::SOUND_HIT_PUNCH_1);
    co_await Seconds(0.5f);
    co_await PhysicsStep();
    co_await PhysicsStep();
    Profile().Init();
    co_await PhysicsStep();
    Ui().Init();
    co_await PhysicsStep();
    Play().Init();
    Profile().uiNewbie->Init();
    co_await PhysicsStep();
    uiTweenAlphaChange->ChangeTween();
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_CHAMPS_MEET_OPPONENT, 1, 0);
    co_await PhysicsStep();
    SwitchOnScreen();
    co_await PhysicsStep();
    HandOverToMenu();
}

void UI_Title::SwitchOnScreen() {
    PlayUiSound(KeloManagerSound::SOUND_UI_TV_ON_OFF);
    KeloCameraController::Ins()->ShowGameStart_CameraFilter_TV_Vcr(1.7f);
    DB_BGM::BEFORE_BGM_NAME = KeloManagerBGM::BGM_1_CoolStage;
    KeloManagerBGM::Ins()->playBGM(DB_BGM::BEFORE_BGM_NAME, true);
}

void UI_Title::HandOverToMenu() {
    iLoopLoginStart = kStopWaiting;
    Ui().SetTouchBlock(kStartTouchBlock, 0);
    // The check may wait for the server, so it runs on the coin box, which outlives the title.
    UI_EventTimeBox& coin_box = *Ui().UI_TIME_EVENT_BOX;
    coin_box.StartRoutine(
        coin_box.CheckBoxAvailable(UI_EventTimeBox::kCallerTitle, UI_EventTimeBox::kStartUp, false, 0));
    DB_PlayerGameData::InitFinished = true;
    uiDestroy->DestroyDelay_Sec_1();
    // Nothing here clears this flag, unlike isStartDoing, so CanEnter stays false for as long as
    // the title remains.
    isStartDone = true;
}

void UI_Title::LoginGameService() { StartRoutine(Routine_LoginGameService()); }

Routine UI_Title::Routine_LoginGameService() {
    Ui().ShowProgressBar(kLoginSpinnerLimit);
    ShowGameStartButton();
    while (OS_Support::Ins()->isProcessSDK) co_await Seconds(0.5f);
    // Started only once no other SDK process is running. It isn't awaited: the attempt below polls
    // for its result.
    StartRoutine(OS_Support::Ins()->StartLoginInit(4));
    while (isProcessStartGame) co_await Seconds(0.5f);
    // Any earlier attempt has ended by now; until then StartGame would have returned at once and
    // this login would have had no attempt of its own.
    isStartDoing = false;
    StartGame();
}

void UI_Title::LoginGuest() {
    const TD& td = Texts();
    // Cancel carries a text but no action, so declining leaves the login buttons as they were.
    UI_PopUp::MakePopUp_OK_CANCEL(td.TITLE_ACCOUNT, td.GPGS_GUEST_DO_YOU_WANT, td.GPGS_GUEST_LOGIN,
                                  Action{this, &UI_Title::LoginGuestDo}, td.CANCEL)
        ->SetButtonColor_CANCEL(UI_PopUp::COLOR_BLUE);
}

void UI_Title::LoginGuestDo() {
    Ui().ShowProgressBar(kLoginSpinnerLimit);
    ShowGameStartButton();
    OS_Support::Ins()->StartGuestLogin();
}

void UI_Title::DevStart_1() { isDevStart1 = true; }

// Each step copies the flag of the one before, so order matters: after 1, 3, 2 the third flag
// still holds the false it copied, and DevStart_4 returns. Pressing 3 again then mends the chain.
void UI_Title::DevStart_2() { isDevStart2 = isDevStart1; }

void UI_Title::DevStart_3() { isDevStart3 = isDevStart2; }

void UI_Title::DevStart_4() {
    if (OS_Support::PUBLISHED || !isDevStart3) return;
    const std::string id = TestIdentityNumber();
    // These are the fields that CanEnter reads, so the next check passes without the SDK having
    // signed anyone in.
    OS_Support::GAME_SERVICE_LOGINED = true;
    OS_Support::GPGS_NICKNAME = "DEV_TEST_NICKNAME_" + id;
    OS_Support::GPGS_ID = "DEV_TEST_ID_" + id;
    OS_Support::GAME_SERVICE_TOKEN = "DEV_TEST_TOKEN_" + id;
    Ui().Label_GPGS_NICKNAME->SetText(OS_Support::GPGS_NICKNAME);
    Ui().Label_GPGS_ID->SetText(OS_Support::GPGS_ID);
}
