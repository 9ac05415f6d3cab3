#include "game/rewards/UI_PlayTimeRewardBox.h"

void UI_PlayTimeRewardBox::Refresh() {
    // UNBUILT
}

void UI_PlayTimeRewardBox::Dismiss() {
    // UNBUILT
}

void UI_PlayTimeRewardBox::ExitPopUp() {
    // UNBUILT
}

void UI_PlayTimeRewardBox::OnWake() {
    // UNBUILT
    Node& parts = GetNode().Child("parts");
    parts.SetActive(false);
    Obj_PopUp_Reward = parts.Child("Obj_PopUp_Reward");
    Obj_PopUp_Reward->SetActive(false);
}
