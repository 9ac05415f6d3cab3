#pragma once

#include "platform/Handle.h"
#include "platform/Scene.h"

class LabelWidget;

// Keeps the main menu's fixed labels in the current language.
class CS_ManagerLanguage : public Component, public Singleton<CS_ManagerLanguage> {
public:
    static CS_ManagerLanguage* ins() { return FindOrCreate("CS_ManagerLanguage"); }

    void LanguageInit();

    void OnFrame() override;

    // The language code last applied. Other screens watch it to know when to write their texts again.
    static inline int LC = -1;

    Handle<LabelWidget> Label_Main_Button_Ranking;  // Written by the mode selector.
    Handle<LabelWidget> Label_Main_Button_Player, Label_Main_Button_Style, Label_Main_Button_Play,
        Label_Main_Button_Shop;
    Handle<LabelWidget> Label_Button_Main_Champs, Label_Button_Main_Play;
    Handle<LabelWidget> Label_Player_Next_Position, Label_Play_Rapid_Text;
};
