#include "game/rewards/UI_Quest_Normal.h"

#include "platform/Widgets.h"

UI_Quest_Normal* UI_Quest_Normal::Ins() { return Singleton<UI_Quest_Normal>::FindOrCreate("UI_Quest_Normal"); }

void UI_Quest_Normal::Init() {
    // UNBUILT
}

void UI_Quest_Normal::Show_GenerateQuestNormal() {
    // UNBUILT
}

void UI_Quest_Normal::CheckQuestNormal_Die(int, int, int, int) {
    // UNBUILT
}

void UI_Quest_Normal::DismissQuestInfo_InPlayingScene() {
    // UNBUILT
}

void UI_Quest_Normal::DismissQuestInfo() {
    // UNBUILT
}

void UI_Quest_Normal::OnWake() {
    // UNBUILT
    Node& parts = GetNode().Child("parts");
    parts.SetActive(false);
    Label_Playing_Quest_Info = parts.Child("Label_Playing_Quest_Info").Add<LabelWidget>();
    Label_Playing_Quest_Info->SetActive(false);
    spritePlayingQuestInfoGauge = parts.Child("spritePlayingQuestInfoGauge").Add<ImageWidget>();
    spritePlayingQuestInfoGauge->SetActive(false);
}
