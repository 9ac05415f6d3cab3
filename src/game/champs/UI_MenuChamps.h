#pragma once

#include "platform/Scene.h"

class UI_PopUp_ChampsCoin;

// The championship menu.
class UI_MenuChamps : public Component {
public:
    static UI_MenuChamps* Ins();

    void Init();
    void ShowStart();
    void ShowInit();
    void Dismiss();
    void ExitChamps();
    void SpendChampsActionCoin(int COUNT);
    void RefreshChampsLadderPoint();

    Handle<UI_PopUp_ChampsCoin> uiPopUpChampsCoin;

protected:
    void OnWake() override;
};
