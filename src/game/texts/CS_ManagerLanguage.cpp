/*
 * Rewrites the main menu's labels when the language code changes, which OnFrame finds by comparing
 * it with the last one applied.
 */
#include "game/texts/CS_ManagerLanguage.h"

#include <utility>

#include "game/texts/TD.h"
#include "platform/Widgets.h"

namespace {

// Labels that are not set are skipped.
void Write(LabelWidget* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void CS_ManagerLanguage::OnFrame() {
    // The exchange stores the new code and yields the old. LC starts at -1, which is no language's
    // code, so the first frame writes the labels.
    if (std::exchange(LC, TD::LANGUAGE_CODE) != TD::LANGUAGE_CODE) LanguageInit();
}

void CS_ManagerLanguage::LanguageInit() {
    const TD& td = *TD::Ins();
    Write(Label_Main_Button_Player, "[B]" + td.MAIN_BUTTON_PLAYER);
    Write(Label_Main_Button_Style, "[B]" + td.MAIN_BUTTON_STYLE);
    Write(Label_Main_Button_Play, "[B]" + td.MAIN_BUTTON_PLAY);
    Write(Label_Main_Button_Shop, "[B]" + td.MAIN_BUTTON_SHOP);
    Write(Label_Player_Next_Position, td.NEXT_TARGET_POSITION);
    Write(Label_Button_Main_Champs, td.CHAMPS);
    Write(Label_Button_Main_Play, td.START_PLAY);
    Write(Label_Play_Rapid_Text, td.PLAY_RAPID_HIT);
}
