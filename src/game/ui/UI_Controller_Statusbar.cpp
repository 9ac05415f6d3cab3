/*
 * Handles the bar at the top of the screen: its icons and counters, and the buttons that lead to
 * the shop, manual, settings and languages. Buttons that would disturb a play or a lesson first
 * ask a RefusedDuring method, which shows the toast itself and returns true when the caller must
 * stop. The manual and the settings hide the ad banner while open, each with its own flag, so that
 * closing a panel brings back only a banner it hid. Language choices share one path that switches
 * the texts, marks the button and updates the label in the settings.
 */
#include "game/ui/UI_Controller.h"

#include <utility>

#include "game/collection/UIManualStartPlay.h"
#include "game/collection/UI_Newbie.h"
#include "game/frame/KeloConfig.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/services/KeloADs.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_MenuPlay.h"
#include "platform/Layout.h"
#include "platform/Widgets.h"

namespace {

// The highest multiplier wins: a player with both the octuple and the double card sees the x8
// icon. The plain icon ending in 01 is left for those with none of the three.
const char* CoinCardIcon() {
    if (Profile().INFINITY_OCTUPLE_COIN() == 1) return "up_menu_x8_02";
    if (Profile().INFINITY_QUADRUPLE_COIN() == 1) return "up_menu_x4_02";
    return Profile().INFINITY_DOUBLE_COIN() == 1 ? "up_menu_double_02" : "up_menu_double_01";
}

}  // namespace

void UI_Controller::RefreshTopStatusbar() {
    const bool has_trainer = Profile().INFINITY_TRAINER() == 1;
    Sprite_Statusbar_Trainer->SetSprite(has_trainer ? "up_menu_unlimited_02" : "up_menu_unlimited_01");
    Sprite_Statusbar_MultipleCoin->SetSprite(CoinCardIcon());
}

void UI_Controller::SetLabelDiamond(int GEM) { Label_Gem->SetText(std::to_string(GEM)); }

void UI_Controller::SetLabelPassionCoin(int COIN) { Label_PassionCoin->SetText(std::to_string(COIN)); }

// Refuses only while the play is running. The result board has another tab value and passes, which
// is why Statusbar_Show_Manual makes its own wider test.
bool UI_Controller::RefusedDuringPlay() {
    if (iMenu_Current != MENU_PLAY || iTab_Play != TAB_PLAY_PLAYING) return false;
    ShowToast(Texts().UI_PLAY_CANNOT_USE_PLAY_MODE, false);
    return true;
}

bool UI_Controller::RefusedDuringLesson() {
    // PrepareMode sets this code at each start and clears it for ordinary modes.
    if (Play().PLAY_MODE_NEWBIE_NEED_HIT_CODE == 0) return false;
    ShowToast(Texts().TUTORIAL_LOCK_TOP_PANEL, false);
    return true;
}

// A play must be ended through the way home before the shop opens. From any other menu there is
// nothing to end.
void UI_Controller::LeaveForShop() {
    if (iMenu_Current == MENU_PLAY) DO_Playing_Back_To_Main();
    Show_UI_Shop();
}

void UI_Controller::Statusbar_Button_Coin() {
    // The order decides what the player sees: a running play gives its toast, the open shop does
    // nothing without a word, and only then is the lesson asked about.
    if (RefusedDuringPlay() || iMenu_Current == MENU_SHOP || RefusedDuringLesson()) return;
    LeaveForShop();
}

void UI_Controller::Statusbar_Show_Continue_Ticketl() { Statusbar_Button_Coin(); }

// Differs from the coin button in that a lesson does not refuse it.
void UI_Controller::Statusbar_Show_ActionPoint() {
    if (RefusedDuringPlay() || iMenu_Current == MENU_SHOP) return;
    LeaveForShop();
}

void UI_Controller::Statusbar_Show_Manual() {
    if (RefusedDuringLesson()) return;
    // Refused on the result board as well as during the play.
    if (iMenu_Current == MENU_PLAY && (iTab_Play == TAB_PLAY_PLAYING || iTab_Play == TAB_PLAY_PLAYING_DIE)) {
        ShowToast(Texts().UI_PLAY_CANNOT_USE_PLAY_MODE, false);
        return;
    }
    CoverBanner(isBannerOff_Manual, 3);
    // The mode is switched before the manual opens, so the manual begins with the basic mode
    // selected.
    UI_MenuPlay::Ins()->SetModeChange(SC_PlayController::PLAY_MODE_ORIGINAL);
    ShowManualPlayStart_FastStart();
}

void UI_Controller::Statusbar_Close_Manual() {
    // The manual may not exist, but a hidden banner has to come back all the same.
    if (UI_MANUAL_START_PLAY) UI_MANUAL_START_PLAY->Exit();
    UncoverBanner(isBannerOff_Manual, 4);
}

void UI_Controller::Statusbar_Show_Setting() {
    CoverBanner(isBannerOff_Setting, 4);
    PlayUiSound(KeloManagerSound::SOUND_UI_PAUSE);
    UI_SETTING->SetActive(true);
}

void UI_Controller::Statusbar_Close_Setting() {
    UI_SETTING->SetActive(false);
    UncoverBanner(isBannerOff_Setting, 5);
}

void UI_Controller::Statusbar_Show_Language() {
    const int language = static_cast<int>(TD::LANGUAGE);
    // A language number outside the known range marks the first button instead of failing in at().
    MarkLanguageButton(*arLanguageButtons.at(language >= 0 && language < TD::kLanguageCount ? language : 0));
    UI_LANGUAGE->SetActive(true);
}

void UI_Controller::Statusbar_Close_Language() {
    // Closing the language panel is what starts the trainer's demonstration for a player still at
    // stage 0. isStartedTutorialTrainer is set first, so reopening and closing the panel does not
    // start it again.
    if (!isStartedTutorialTrainer && Profile().NEWBIE_CURRENT_STAGE() == 0 &&
        KeloConfig::TUTORIAL_NEWBIE_TEACHER == 2) {
        isStartedTutorialTrainer = true;
        UI_TIME_EVENT_BOX->Tutorial_Start_Newbie_Teacher();
        Profile().uiNewbie->Dismiss();
        Statusbar_Close_Setting();  // nothing could close it during the demonstration
    }
    UI_LANGUAGE->SetActive(false);
}

// Every button is turned gray first, which leaves exactly one marked whatever was chosen before.
void UI_Controller::MarkLanguageButton(ImageWidget& chosen) {
    for (const auto& button : arLanguageButtons) button->SetSprite(kGray);
    chosen.SetSprite(kBlue);
}

// The numbers passed by the methods below must match TD::LANGUAGE_TYPE and also the order of
// arLanguageButtons, because Statusbar_Show_Language finds the button by the same number. Changing
// one of the three alone would mark the wrong button.
void UI_Controller::Statusbar_Language_Change(int language, ImageWidget& sprite, const std::string& languageName) {
    // The texts are switched at once, while the panel stays open until Statusbar_Close_Language.
    TD::Ins()->ResetLanguage(static_cast<TD::LANGUAGE_TYPE>(language), false);
    MarkLanguageButton(sprite);
    Label_Setting_Language_Button->SetText(languageName);
}

// clang-format off
void UI_Controller::Statusbar_Language_Change_ENG(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(0, sprite, name); }
void UI_Controller::Statusbar_Language_Change_KOR(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(1, sprite, name); }
void UI_Controller::Statusbar_Language_Change_JPN(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(2, sprite, name); }
void UI_Controller::Statusbar_Language_Change_CHN(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(3, sprite, name); }
void UI_Controller::Statusbar_Language_Change_TWN(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(4, sprite, name); }
void UI_Controller::Statusbar_Language_Change_GER(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(5, sprite, name); }
void UI_Controller::Statusbar_Language_Change_ITA(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(6, sprite, name); }
void UI_Controller::Statusbar_Language_Change_FRA(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(7, sprite, name); }
void UI_Controller::Statusbar_Language_Change_RUS(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(8, sprite, name); }
void UI_Controller::Statusbar_Language_Change_POL(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(9, sprite, name); }
void UI_Controller::Statusbar_Language_Change_POR(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(10, sprite, name); }
void UI_Controller::Statusbar_Language_Change_SPA(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(11, sprite, name); }
void UI_Controller::Statusbar_Language_Change_IDN(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(12, sprite, name); }
void UI_Controller::Statusbar_Language_Change_MYS(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(13, sprite, name); }
void UI_Controller::Statusbar_Language_Change_THA(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(14, sprite, name); }
// The highest number in use is 15, so arLanguageButtons needs at least 16 entries for the marking
// to reach this one.
void UI_Controller::Statusbar_Language_Change_VNM(ImageWidget& sprite, const std::string& name) { Statusbar_Language_Change(15, sprite, name); }
// clang-format on
