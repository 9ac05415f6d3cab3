/*
 * Drives the settings screen: a button press stores a new value in KeloConfig, and a matching
 * refresh reads it back and redraws the row, so the widgets hold no setting of their own. Some
 * refreshes also carry the setting into the running play, through the playing menu, the combo
 * gauge or the fighter's next position marks. Captions follow the language by polling: OnFrame
 * compares the current code with the last one drawn and lets InitText rewrite the labels. Init has
 * to run before Ins can find the screen.
 */
#include "game/frame/KeloSetting.h"

#include <iostream>

#include "game/data/DB_Quest.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloMobileServices.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Menu_Play_Playing_BOT.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/Widgets.h"

namespace {

constexpr const char* kOnSprite = "ui_dot_down_menu_ui_02";
constexpr const char* kOffSprite = "ui_dot_down_menu_ui_01";
constexpr const char* kChosenStyleSprite = "continue_01_bg";
constexpr const char* kOtherStyleSprite = "down_menu_ui_02_gauge_bg";

constexpr const char* kRandomCharacterKey = "SETTING_STYLE_RANDOM_CHARACTER";
constexpr const char* kRandomSandbagKey = "SETTING_STYLE_RANDOM_SANDBAG";
constexpr const char* kRandomHitKey = "SETTING_STYLE_RANDOM_HIT";
constexpr const char* kRandomPlaceKey = "SETTING_STYLE_RANDOM_PLACE";

// Indexed by language code, so the order has to match TD's codes. A count in TD above these 16
// names would leave null pointers at the end.
constexpr const char* kLanguageNames[TD::kLanguageCount] = {
    "ENGLISH", "한국어",       "日本語",    "中文简体", "中文繁体",         "Deutsch",         "Italiano", "français",
    "Русский", "Język polski", "Português", "español",  "Bahasa Indonesia", "Bahasa Malaysia", "ภาษาไทย",  "Tiếng Việt",
};

void ShowSwitch(ImageWidget& face, LabelWidget& caption, bool on) {
    face.SetSprite(on ? kOnSprite : kOffSprite);
    caption.SetText(on ? TD::Ins()->ON : TD::Ins()->OFF);
}

// Neither pointer is checked: the play controller and its first player controller must exist
// before a refresh or style change gets here.
SC_PlayerController& OwnPlayer() { return *SC_PlayController::Ins()->playerController_1; }

void OpenLocalPage(const char* key, const char* korean_key) {
    Application::OpenUrl(Config::Text(TD::LANGUAGE == TD::KOR ? korean_key : key));
}

// Leaves room to write, then says who is asking and on what.
std::string SupportMailBody() {
    const std::string rule = "--------------------------------\n";
    // The first of the eleven line breaks ends the text's own last line, so ten blank lines stay
    // free above the rule.
    std::string body = TD::Ins()->MAIL_CONTENT + std::string(11, '\n') + rule;
    body += "Device Model : " + Application::Device().model + "\n";
    body += "Device OS : " + Application::Device().operating_system + "\n";
    body += "Nickname : " + OS_Support::GPGS_NICKNAME + "\n";
    body += "Code : " + OS_Support::GPGS_ID + "\n";
    return body + rule;
}

}  // namespace

KeloSetting* KeloSetting::Ins() { return Singleton<KeloSetting>::Registered(); }

// Registers once; ReInit can then be repeated alone to bring the style buttons, the combo gauge
// and the vibration row back to the stored values.
void KeloSetting::Init() {
    Singleton<KeloSetting>::Register(this);
    ReInit();
}

void KeloSetting::ReInit() {
    SelectNextPositionButton(-1);
    RefreshComboGauge();
    RefreshVibration();
}

// These four rows need just KeloConfig, TD and their own widgets. The swap and next position rows
// also reach into the play, and wait for InitText.
void KeloSetting::OnStart() {
    RefreshMusic();
    RefreshSound();
    RefreshVibration();
    RefreshVibrationPower();
}

// LC starts at -1, so the first frame with a real code, say 0, fills the screen; later frames
// return at once until the code changes.
void KeloSetting::OnFrame() {
    if (LC == TD::LANGUAGE_CODE) return;
    LC = TD::LANGUAGE_CODE;
    InitText();
}

// Only a stored 1 reads as on. The setters below rely on bool turning into 1 or 0.
bool KeloSetting::SETTING_STYLE_RANDOM_CHARACTER() { return Prefs::GetInt(kRandomCharacterKey) == 1; }
bool KeloSetting::SETTING_STYLE_RANDOM_SANDBAG() { return Prefs::GetInt(kRandomSandbagKey) == 1; }
bool KeloSetting::SETTING_STYLE_RANDOM_HIT() { return Prefs::GetInt(kRandomHitKey) == 1; }
bool KeloSetting::SETTING_STYLE_RANDOM_PLACE() { return Prefs::GetInt(kRandomPlaceKey) == 1; }
void KeloSetting::SetSETTING_STYLE_RANDOM_CHARACTER(bool on) { Prefs::SetInt(kRandomCharacterKey, on); }
void KeloSetting::SetSETTING_STYLE_RANDOM_SANDBAG(bool on) { Prefs::SetInt(kRandomSandbagKey, on); }
void KeloSetting::SetSETTING_STYLE_RANDOM_HIT(bool on) { Prefs::SetInt(kRandomHitKey, on); }
void KeloSetting::SetSETTING_STYLE_RANDOM_PLACE(bool on) { Prefs::SetInt(kRandomPlaceKey, on); }

const char* KeloSetting::LanguageName(int language_code) {
    return language_code >= 0 && language_code < TD::kLanguageCount ? kLanguageNames[language_code] : "Wrong Language";
}

// Mail programs do not read "+" as a space.
std::string KeloSetting::EscapeURL(const std::string& text) {
    std::string escaped;
    // Has to follow the escaping, or the percent sign of "%20" would be escaped in its turn. A "+"
    // that the user typed survives only because escaping has already made it "%2B"; each one still
    // seen here stands for a space.
    for (const char character : UrlEscape(text)) escaped += character == '+' ? "%20" : std::string(1, character);
    return escaped;
}

void KeloSetting::InitText() {
    const TD& td = *TD::Ins();
    const std::string& account_action = OS_Support::IsGuestAccount() ? td.LOGIN : td.LOGOUT;
    // The pairs hold plain pointers and copies of the texts, so one loop can fill the labels and
    // pass over a null one.
    const std::pair<LabelWidget*, std::string> texts[] = {
        {Label_Setting_Title, td.SETTING},
        {Label_Client_Version, td.CLIENT_GAME_VERSION + " " + OS_Support::VersionLabel()},
        {Label_Option_Language_Button, LanguageName(TD::LANGUAGE_CODE)},
        {Label_Option_Cloud_Save_Name, td.OPTION_CLOUD},
        {Label_Option_Cloud_Save_Button, td.SAVE},
        {Label_Option_Cloud_Load_Name, td.OPTION_CLOUD},
        {Label_Option_Cloud_Load_Button, td.LOAD},
        {Label_Option_BGM_Name, td.OPTION_BGM},
        {Label_Option_SOUND_Name, td.OPTION_SOUND},
        {Label_Option_VIBRATION_Name, td.OPTION_VIBRATION},
        {Label_Option_VIBRATION_POWER_Name, td.OPTION_VIBRATION_POWER},
        {Label_Option_SignOut_Name, account_action},
        {Label_Option_SignOut_Button, account_action},
        {Label_Option_TermsOfService, td.AGREEMENT_TERMS_OF_SERVICE},
        {Label_Option_PrivacyPolocy, td.AGREEMENT_PRIVACYPOLICY},
        {Label_Option_SETTING_CONTROLLER_SWAP_Name, td.OPTION_CONTROLLER_SWAP},
        {Label_Button_COMBO_GAUGE_Name, td.COMBO_GAUGE},
        {Label_Option_COMBO_GAUGE_Button, KeloConfig::SETTING_COMBO_GAUGE_ON() ? td.ON : td.OFF},
        {Label_Button_NEXT_POSITION_Name, td.NEXT_TARGET_POSITION_SETTING},
        {Label_Button_NOTIFICATION_Name, td.NOTIFICATION},
        {Label_Send_QnA, td.QNA},
        {Label_GoTo_Cafe, td.GOTO_CAFE},
    };
    for (const auto& [label, text] : texts) {
        if (label) label->SetText(text);  // The layout has no row for the cloud load.
    }
    // Switch captions are translated too, so these rows are redrawn with the language. The combo
    // gauge gets just its caption from the table, because RefreshComboGauge would also set the
    // gauge's rate to 0 in the middle of a play.
    RefreshMusic();
    RefreshSound();
    RefreshVibration();
    RefreshVibrationPower();
    RefreshSwap();
    RefreshNextPosition();
    RefreshNotification();
}

void KeloSetting::RefreshMusic() {
    ShowSwitch(*Sprite_Button_BGM_ON, *Label_Option_BGM_Button, KeloConfig::SETTING_BGM_ON());
}

void KeloSetting::RefreshSound() {
    ShowSwitch(*Sprite_Button_SOUND_ON, *Label_Option_SOUND_Button, KeloConfig::SETTING_SOUND_ON());
}

void KeloSetting::RefreshVibration() {
    ShowSwitch(*Sprite_Button_VIBRATION_ON, *Label_Option_VIBRATION_Button, KeloConfig::SETTING_VIBRATION_ON());
}

// Powers count from 1 and the table from 0: power 2 takes levels[1], the normal caption with
// sprite 04. A power outside 1 to 3 leaves the row as it was.
void KeloSetting::RefreshVibrationPower() {
    const TD& td = *TD::Ins();
    const std::pair<const char*, std::string> levels[] = {
        {"ui_dot_down_menu_ui_02", td.POWER_LOW},
        {"ui_dot_down_menu_ui_04", td.POWER_NORMAL},
        {"ui_dot_down_menu_ui_03", td.POWER_HIGH},
    };
    const int power = KeloConfig::SETTING_VIBRATION_POWER();
    if (power < 1 || power > std::ssize(levels)) return;
    const auto& [sprite, caption] = levels[power - 1];
    Sprite_Button_VIBRATION_POWER->SetSprite(sprite);
    Label_Option_VIBRATION_POWER_Button->SetText(caption);
}

void KeloSetting::RefreshSwap() {
    // The switch shows the stored choice even where the play overrules it. With swap on, the menu
    // gets false in a play with two different buttons, but true where both punch, the same as with
    // swap off.
    const bool swap = KeloConfig::SETTING_CONTROLLER_SWAP();
    ShowSwitch(*Sprite_Button_SETTING_CONTROLLER_SWAP, *Label_Option_SETTING_CONTROLLER_SWAP_Button, swap);
    // Where both buttons punch, the left one has to go on punching left.
    UI_Menu_Play_Playing_BOT::Ins()->SwapControllerButtons(!swap || SC_PlayController::Ins()->BothButtonsPunch());
}

void KeloSetting::RefreshComboGauge() {
    ShowSwitch(*Sprite_Button_COMBO_GAUGE_ON, *Label_Option_COMBO_GAUGE_Button, KeloConfig::SETTING_COMBO_GAUGE_ON());
    UI_Controller::Ins()->SetGauge_Combo_Possible_Rate(0);
}

void KeloSetting::RefreshNextPosition() {
    const bool on = KeloConfig::SETTING_NEXT_POSITION_ON();
    ShowSwitch(*Sprite_Button_NEXT_POSITION_ON, *Label_Option_NEXT_POSITION_Button, on);
    // Runs on a language change as well as on a press, so both branches must bear being repeated
    // in the same state.
    if (on) {
        OwnPlayer().ShowNextPositionCurrent();
    } else {
        OwnPlayer().DismissNextPosition(6);
        UI_Controller::Ins()->NextPositionLabel_Disable();
    }
}

void KeloSetting::RefreshNotification() {
    ShowSwitch(*Sprite_Button_NOTIFICATION_ON, *Label_Option_NOTIFICATION_Button,
               KeloConfig::SETTING_NOTIFICATION_ON());
}

// A negative style only redraws the buttons.
void KeloSetting::SelectNextPositionButton(int style) {
    // The old style is dismissed by the number still in KeloConfig, so this must come before the
    // setter. Going from 1 to 4 dismisses 1, stores 4, then shows the current one. Pressing the
    // chosen style again skips all three.
    if (style >= 0 && style != KeloConfig::SETTING_NEXT_POSITION_TYPE()) {
        OwnPlayer().DismissNextPositionOne(KeloConfig::SETTING_NEXT_POSITION_TYPE());
        KeloConfig::SetSETTING_NEXT_POSITION_TYPE(style);
        OwnPlayer().ShowNextPositionCurrent();
    }
    // Compares with the stored type, not with the argument, which is why -1 still marks the right
    // button.
    for (int button = 0; button < KeloConfig::kNextPositionStyles; ++button) {
        const bool chosen = button == KeloConfig::SETTING_NEXT_POSITION_TYPE();
        arSprite_NextPositionType_BG[button]->SetSprite(chosen ? kChosenStyleSprite : kOtherStyleSprite);
    }
}

// Stores before refreshing, as the refresh reads KeloConfig again; the other toggles depend on the
// same order.
void KeloSetting::PressSettingBGM_OnOff() {
    KeloConfig::SetSETTING_BGM_ON(!KeloConfig::SETTING_BGM_ON());
    RefreshMusic();
}

void KeloSetting::PressSettingSound_OnOff() {
    KeloConfig::SetSETTING_SOUND_ON(!KeloConfig::SETTING_SOUND_ON());
    RefreshSound();
}

void KeloSetting::PressSettingVibration_OnOff() {
    KeloConfig::SetSETTING_VIBRATION_ON(!KeloConfig::SETTING_VIBRATION_ON());
    RefreshVibration();
}

void KeloSetting::PressSettingVibration_Power() {
    // Hands over the next level without a limit of its own, so 3 passes 4; the row then shows what
    // KeloConfig gives back.
    KeloConfig::SetSETTING_VIBRATION_POWER(KeloConfig::SETTING_VIBRATION_POWER() + 1);
    RefreshVibrationPower();
}

void KeloSetting::PressSettingCONTROLLER_SWAP() {
    KeloConfig::SetSETTING_CONTROLLER_SWAP(!KeloConfig::SETTING_CONTROLLER_SWAP());
    RefreshSwap();
}

// Unlike the toggle below, this ends in the on state whatever was stored before, so repeated calls
// do no harm to the setting.
void KeloSetting::PressSettingCOMBO_GAUGE_On() {
    KeloConfig::SetSETTING_COMBO_GAUGE_ON(true);
    RefreshComboGauge();
}

void KeloSetting::PressSettingCOMBO_GAUGE_OnOff() {
    KeloConfig::SetSETTING_COMBO_GAUGE_ON(!KeloConfig::SETTING_COMBO_GAUGE_ON());
    RefreshComboGauge();
}

void KeloSetting::PressSettingNEXT_POSITION_On() {
    KeloConfig::SetSETTING_NEXT_POSITION_ON(true);
    RefreshNextPosition();
}

void KeloSetting::PressSettingNEXT_POSITION_OnOff() {
    KeloConfig::SetSETTING_NEXT_POSITION_ON(!KeloConfig::SETTING_NEXT_POSITION_ON());
    RefreshNextPosition();
}

void KeloSetting::PressSettingNOTIFICATION_On() {
    KeloConfig::SetSETTING_NOTIFICATION_ON(true);
    RefreshNotification();
}

void KeloSetting::PressSettingNOTIFICATION_OnOff() {
    KeloConfig::SetSETTING_NOTIFICATION_ON(!KeloConfig::SETTING_NOTIFICATION_ON());
    RefreshNotification();
}

void KeloSetting::PressTestLocalNotification() { KeloMobileServices::Ins()->Test_StartLocalNotification(); }

void KeloSetting::SaveGameInCloud() { KeloServerAction::Ins()->brakko_cloud_save_doing(false); }

// One button serves both ways, by the same guest test that picks its caption in InitText. A guest
// must confirm in the popup before anything happens.
void KeloSetting::SignOutGameService() {
    if (!OS_Support::IsGuestAccount()) {
        OS_Support::Ins()->SignOut();
        return;
    }
    const TD& td = *TD::Ins();
    UI_PopUp::MakePopUp_OK(td.TITLE_ACCOUNT, td.GPGS_NEED_LOGIN_1_GOOGLE_GAME_SERVICE,
                           {this, &KeloSetting::DoForLoginGameService});
}

// The account can only change at the title, so the next start signs in.
void KeloSetting::DoForLoginGameService() {
    // Stored before the exit call, because the sign-in depends on the next start finding it.
    Prefs::SetInt(OS_Support::kLoginStateKey, OS_Support::kLoginStateSignIn);
    OS_Support::Ins()->GameExit_Dovrik();
}

void KeloSetting::PressSendQnAEmail() {
    // Subject and body are escaped one by one, so an "&" or "?" inside them cannot be taken for a
    // separator of the mail link, while the link's own separators stay as they are.
    Application::OpenUrl("mailto:" + Config::Text("links.support_mail") +
                         "?subject=" + EscapeURL(TD::Ins()->MAIL_TITLE) + "&body=" + EscapeURL(SupportMailBody()));
}

void KeloSetting::PressGoToCafe() { Application::OpenUrl(OS_Support::URL_CAFE()); }
void KeloSetting::ShowTermsOfService() { OpenLocalPage("links.terms", "links.terms_korean"); }
void KeloSetting::ShowPrivacyPolicy() { OpenLocalPage("links.privacy", "links.privacy_korean"); }
// Just deactivates the screen, so LC and the tap counts are kept for the next opening.
void KeloSetting::pressExit() { SetActive(false); }

// Traced as left/right counts, the right order goes 1/0, 2/0, 3/0, 3/1, 4/1, and the last right
// tap finds 4/1. A wrong tap clears both counts and is not itself counted: after a fourth left in
// a row, three more lefts are needed.
void KeloSetting::LogLeft() {
    if ((iLogActionCntRight == 0 && iLogActionCntLeft <= 2) || (iLogActionCntRight == 1 && iLogActionCntLeft == 3)) {
        ++iLogActionCntLeft;
    } else {
        iLogActionCntLeft = iLogActionCntRight = 0;
    }
}

void KeloSetting::LogRight() {
    if (iLogActionCntLeft == 3 && iLogActionCntRight == 0) {
        ++iLogActionCntRight;
    } else if (iLogActionCntLeft == 4 && iLogActionCntRight == 1) {
        // The counts stay at 4/1, so each further right tap prints again until a left one clears
        // them.
        ShowUserInfo();
    } else {
        iLogActionCntLeft = iLogActionCntRight = 0;
    }
}

void KeloSetting::ShowUserInfo() {
    if (!OS_Support::LOG) return;
    std::clog << "language " << TD::LanguageName(TD::LANGUAGE) << ", edition " << OS_Support::PAID_OR_FREE << '\n'
              << "towards the next quest: " << DB_Quest::QUEST_FOR_GENERATE_PLAY_COUNT() << " plays, "
              << DB_Quest::QUEST_FOR_GENERATE_TOTAL_HIT() << " hits\n";
    for (const auto& [key, value] : Prefs::All()) {
        // Keeps the entries whose key begins with the current account's id, and prints the rest of
        // the key: with id "abc", "abcHIT" appears as "HIT".
        if (!key.starts_with(OS_Support::GPGS_ID)) continue;
        std::clog << key.substr(OS_Support::GPGS_ID.size()) << " = ";
        // A stored value can be of several types; the generic lambda prints whichever one the
        // variant holds.
        std::visit([](const auto& stored) { std::clog << stored << '\n'; }, value);
    }
}
