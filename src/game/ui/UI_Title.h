#pragma once

#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class LabelWidget;
class UI_Destroy;
class UI_TweenAlphaChange;

// The first screen. It waits for an account, starts the game's systems in order and removes itself, after which Ins()
// is null.
class UI_Title : public Component, public Singleton<UI_Title> {
public:
    // Put into iLoopLoginStart, it ends the running attempt.
    static constexpr int kStopWaiting = 100;

    void StartGame();
    Routine StartGameDoing();
    void ShowLoginButtons(int CALLER);
    void DismissLoginButtons();
    void ShowGameStartButton();
    void LoginGameService();
    void LoginGuest();

    // Pressed in order in an unpublished build, they sign in under a test identity.
    void DevStart_1();
    void DevStart_2();
    void DevStart_3();
    void DevStart_4();

    void OnStart() override;

    static inline bool isProcessStartGame = false;

    Handle<UI_Destroy> uiDestroy;
    Handle<UI_TweenAlphaChange> uiTweenAlphaChange;
    Handle<LabelWidget> Label_Client_Version;
    Handle<Node> Obj_Button_GameStart, Obj_Grid_Button_Login;
    bool isStartDoing = false;
    bool isStartDone = false;
    int iGameServiceLoginTryCnt = 0;
    int iLoopLoginStart = 0;
    RoutineHandle corLoginProcess_SDK, corLoginStartGame;
    bool isDevStart1 = false, isDevStart2 = false, isDevStart3 = false;

private:
    Routine Routine_LoginGameService();
    void LoginGuestDo();
    bool CanEnter() const;
    void GiveUpWaiting();
    Routine EnterGame();
    void SwitchOnScreen();
    void HandOverToMenu();
    void ShowButtons(bool start, bool login);
};
