#include "game/champs/UI_MenuChamps.h"

#include "game/champs/UI_PopUp_ChampsCoin.h"

UI_MenuChamps* UI_MenuChamps::Ins() { return Singleton<UI_MenuChamps>::FindOrCreate("UI_MenuChamps"); }

void UI_MenuChamps::Init() {
    // UNBUILT
}

void UI_MenuChamps::ShowStart() {
    // UNBUILT
}

void UI_MenuChamps::ShowInit() {
    // UNBUILT
}

void UI_MenuChamps::Dismiss() {
    // UNBUILT
}

void UI_MenuChamps::ExitChamps() {
    // UNBUILT
}

void UI_MenuChamps::SpendChampsActionCoin(int) {
    // UNBUILT
}

void UI_MenuChamps::RefreshChampsLadderPoint() {
    // UNBUILT
}

void UI_MenuChamps::OnWake() {
    // UNBUILT
    Node& parts = GetNode().Child("parts");
    parts.SetActive(false);
    uiPopUpChampsCoin = parts.Child("uiPopUpChampsCoin").Add<UI_PopUp_ChampsCoin>();
    uiPopUpChampsCoin->SetActive(false);
}
