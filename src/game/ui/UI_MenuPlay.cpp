/*
 * Lets the player step through the play modes and start the chosen one. A press on an arrow goes
 * through SetModeChange, which writes the mode to the play controller and to the preferences and
 * then redraws the name, the ranking caption and the play button. The redraw reads the mode back
 * through CurrentMode, so the controller has to hold the new value first. A locked mode can still
 * be chosen and stored; the lock is checked when play is pressed.
 */
#include "game/ui/UI_MenuPlay.h"

#include <utility>

#include "game/data/DB_BGM.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/PlaceController.h"
#include "game/texts/CS_ManagerLanguage.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_Menu_Play_Playing_BOT.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Layout.h"
#include "platform/Prefs.h"
#include "platform/Tweens.h"

namespace {

constexpr char kModeKey[] = "PLAY_MODE";
constexpr char kArrowUsedKey[] = "TUTORIAL_MODE_CHANGE_SIMPLE";
constexpr int kModeCount = SC_PlayController::PLAY_MODE_MAX;

struct ModeInfo {
    std::string name, ranking_title;
    bool open = true;
    std::string condition;
};

ModeInfo CurrentMode() {
    const TD& td = Texts();
    switch (Play().PLAY_MODE) {
        case SC_PlayController::PLAY_MODE_JABJAB:
            return {td.PLAY_MODE_JABJAB, td.RANKING_TITLE_JABJAB,
                    Profile().HIT_TOP() >= UI_MenuPlay::MODE_CONDITION_JABJAB, td.PLAY_MODE_UNLOCK_CONDITION_JABAJB};
        case SC_PlayController::PLAY_MODE_ASSAULT:
            // Assault opens on the JabJab record, unlike the other gated modes, which look at
            // HIT_TOP: 29 JabJab hits keep it closed, 30 open it.
            return {td.PLAY_MODE_ASSULT, td.RANKING_TITLE_ASSULT,
                    Profile().MODE_JABJAB_HIT_TOP() >= UI_MenuPlay::MODE_CONDITION_ASSULT,
                    td.PLAY_MODE_UNLOCK_CONDITION_100HIT};
        case SC_PlayController::PLAY_MODE_100HITS:
            return {td.PLAY_MODE_100HIT, td.RANKING_TITLE_HIT_100,
                    Profile().HIT_TOP() >= UI_MenuPlay::MODE_CONDITION_100HITS,
                    td.PLAY_MODE_UNLOCK_CONDITION_100HIT_V2};
        default: return {td.PLAY_MODE_NORMAL, td.RANKING_TITLE_NORMAL_HIT, true, ""};
    }
}

void ArrangeTrack() {
    // Where both buttons punch, each must stay on the side that it punches to.
    const bool both_punch = Play().BothButtonsPunch();
    // With the swap setting on, the attack button goes left unless both buttons punch; with it
    // off, the buttons are not touched.
    if (KeloConfig::SETTING_CONTROLLER_SWAP()) UI_Menu_Play_Playing_BOT::Ins()->SwapControllerButtons(both_punch);
    if (both_punch) {
        PlaceController::Ins()->SetUnderline3Circle();
    } else {
        PlaceController::Ins()->SetUnderlineFull();
    }
}

}  // namespace

int UI_MenuPlay::StoredMode() { return DB_PlayerGameData::GetPrefInt(kModeKey, SC_PlayController::PLAY_MODE_ORIGINAL); }

void UI_MenuPlay::Init() {
    // Both calls below read the mode from the controller, so it is restored first.
    Play().PLAY_MODE = StoredMode();
    CheckModeCondition();
    InitModeName();

    iTutorialModeChangeSimple = Prefs::GetInt(kArrowUsedKey);
    if (iTutorialModeChangeSimple != 0) {
        tweenColor->SetEnabled(false);
    } else if (Profile().MODE_JABJAB_HIT_TOP() > 0) {
        EndArrowHint();
    } else {
        tweenColor->PlayForward();
    }
}

void UI_MenuPlay::EndArrowHint() {
    iTutorialModeChangeSimple = 1;
    Prefs::SetInt(kArrowUsedKey, 1);
    Prefs::Save();
    tweenColor->ResetToBeginning();
    tweenColor->SetEnabled(false);
    // Set last, so the icon ends up white whatever colour the blink had reached.
    Sprite_Mode_Change_Right_Icon->color = kWhite;
}

void UI_MenuPlay::OnFrame() {
    // The exchange stores the new code at once, so a language change redraws the name a single
    // time.
    if (std::exchange(LC, TD::LANGUAGE_CODE) != TD::LANGUAGE_CODE) LanguageInit();
}

void UI_MenuPlay::LanguageInit() { InitModeName(); }

void UI_MenuPlay::InitModeName() {
    const ModeInfo mode = CurrentMode();
    Label_MenuPlay_Mode_Name->SetText(mode.name);
    Label_MenuPlay_Mode_Order_Number->SetText(std::to_string(Play().PLAY_MODE) + " / " + std::to_string(kModeCount));
    Label_PassionGague_Mode_Name->SetText(mode.name);
    Label_PassionGague_Mode_Name->SetActive(true);
    CS_ManagerLanguage::ins()->Label_Main_Button_Ranking->SetText(mode.ranking_title);
    ArrangeTrack();
}

void UI_MenuPlay::CheckModeCondition() { Sprite_ManuPlay_Button_Play->SetSprite(CurrentMode().open ? kBlue : kGray); }

void UI_MenuPlay::SetModeChange(int PLAY_MODE) {
    Play().PLAY_MODE = PLAY_MODE;
    DB_PlayerGameData::SetPrefInt(kModeKey, PLAY_MODE);
    InitModeName();
    CheckModeCondition();
}

// The modes form a ring numbered from 1: left of 1 comes kModeCount, and right of kModeCount comes
// 1.
void UI_MenuPlay::PressModeChangeLeft() { SetModeChange(Play().PLAY_MODE > 1 ? Play().PLAY_MODE - 1 : kModeCount); }

void UI_MenuPlay::PressModeChangeRight() {
    if (iTutorialModeChangeSimple == 0) EndArrowHint();
    SetModeChange(Play().PLAY_MODE < kModeCount ? Play().PLAY_MODE + 1 : 1);
}

void UI_MenuPlay::PressButton_Play() {
    // The menu can still be reached for a moment after another tab has sent it away.
    if (Ui().iMenu_Current != UI_Controller::MENU_PLAY) return;
    if (const ModeInfo mode = CurrentMode(); mode.open) {
        Ui().DO_Playing_Start_Normal();
        DB_BGM::PlayBGM(false);
    } else {
        UI_PopUp::MakePopUp_OK(Texts().PLAY_MODE_UNLOCK_CONDITION, mode.condition);
    }
    Ui().InitCrossMarketing(2);
}
