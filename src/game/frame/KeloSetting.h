/*
 * Declares the settings screen as one component that joins three things: button handlers, handles
 * to the widgets they redraw, and a little state for language polling and the tap order. Handlers
 * change KeloConfig and call a private refresh, which writes to the handles. The random style
 * switches stand apart: they are static and go straight to Prefs, so they work without a screen.
 */
#pragma once

#include <array>
#include <string>

#include "game/frame/KeloConfig.h"
#include "platform/Scene.h"

// Handles need only the names here; the source file that calls the widgets includes their full
// header.
class ImageWidget;
class LabelWidget;

// The settings screen.
class KeloSetting : public Component {
public:
    static KeloSetting* Ins();  // None until Init has run.

    // Makes the screen reachable through Ins, then does what ReInit does.
    void Init();
    // Redraws from the stored settings and sets the combo gauge's rate to 0; it leaves the
    // registration alone.
    void ReInit();

    // Device-wide switches of the Collection: each play starts with a random owned item of the kind.
    static bool SETTING_STYLE_RANDOM_CHARACTER();
    static bool SETTING_STYLE_RANDOM_SANDBAG();
    static bool SETTING_STYLE_RANDOM_HIT();
    static bool SETTING_STYLE_RANDOM_PLACE();
    static void SetSETTING_STYLE_RANDOM_CHARACTER(bool on);
    static void SetSETTING_STYLE_RANDOM_SANDBAG(bool on);
    static void SetSETTING_STYLE_RANDOM_HIT(bool on);
    static void SetSETTING_STYLE_RANDOM_PLACE(bool on);

    // What a language calls itself.
    static const char* LanguageName(int language_code);
    // Escapes text for a mail link, with spaces as "%20".
    static std::string EscapeURL(const std::string& text);

    void PressSettingBGM_OnOff();
    void PressSettingSound_OnOff();
    void PressSettingVibration_OnOff();
    void PressSettingVibration_Power();
    void PressSettingCONTROLLER_SWAP();
    void PressSettingCOMBO_GAUGE_On();
    void PressSettingCOMBO_GAUGE_OnOff();
    void PressSettingNEXT_POSITION_On();
    void PressSettingNEXT_POSITION_OnOff();
    // Button names count from 01 and styles from 0, so 01 selects style 0 and 06 selects style 5,
    // the same number that indexes arSprite_NextPositionType_BG.
    void PressSetting_NextPositionType_01() { SelectNextPositionButton(0); }
    void PressSetting_NextPositionType_02() { SelectNextPositionButton(1); }
    void PressSetting_NextPositionType_03() { SelectNextPositionButton(2); }
    void PressSetting_NextPositionType_04() { SelectNextPositionButton(3); }
    void PressSetting_NextPositionType_05() { SelectNextPositionButton(4); }
    void PressSetting_NextPositionType_06() { SelectNextPositionButton(5); }
    void PressSettingNOTIFICATION_On();
    void PressSettingNOTIFICATION_OnOff();
    void PressTestLocalNotification();
    void SaveGameInCloud();
    void SignOutGameService();
    // Called back by the popup that SignOutGameService shows to a guest; it leaves the game.
    void DoForLoginGameService();
    void PressSendQnAEmail();
    void PressGoToCafe();
    void ShowTermsOfService();
    void ShowPrivacyPolicy();
    void pressExit();

    // Two unmarked buttons: left, left, left, right, left, right writes the profile to the debug log.
    void LogLeft();
    void LogRight();

    void OnStart() override;
    void OnFrame() override;

    // InitText passes over a null label, but the refreshes use the sprite and caption of each
    // switch unchecked, so those pairs have to be bound before Init, OnStart or a press.
    Handle<LabelWidget> Label_Setting_Title;
    Handle<LabelWidget> Label_Client_Version;
    Handle<LabelWidget> Label_Option_Language_Name;
    Handle<LabelWidget> Label_Option_Language_Button;
    Handle<LabelWidget> Label_Option_Cloud_Save_Name;
    Handle<LabelWidget> Label_Option_Cloud_Save_Button;
    Handle<LabelWidget> Label_Option_Cloud_Load_Name;
    Handle<LabelWidget> Label_Option_Cloud_Load_Button;
    Handle<LabelWidget> Label_Option_BGM_Name;
    Handle<ImageWidget> Sprite_Button_BGM_ON;
    Handle<LabelWidget> Label_Option_BGM_Button;
    Handle<LabelWidget> Label_Option_SOUND_Name;
    Handle<ImageWidget> Sprite_Button_SOUND_ON;
    Handle<LabelWidget> Label_Option_SOUND_Button;
    Handle<LabelWidget> Label_Option_SignOut_Name;
    Handle<LabelWidget> Label_Option_SignOut_Button;
    Handle<LabelWidget> Label_Option_VIBRATION_Name;
    Handle<ImageWidget> Sprite_Button_VIBRATION_ON;
    Handle<LabelWidget> Label_Option_VIBRATION_Button;
    Handle<LabelWidget> Label_Option_VIBRATION_POWER_Name;
    Handle<ImageWidget> Sprite_Button_VIBRATION_POWER;
    Handle<LabelWidget> Label_Option_VIBRATION_POWER_Button;
    Handle<LabelWidget> Label_Option_TermsOfService;
    Handle<LabelWidget> Label_Option_PrivacyPolocy;
    Handle<LabelWidget> Label_Option_SETTING_CONTROLLER_SWAP_Name;
    Handle<ImageWidget> Sprite_Button_SETTING_CONTROLLER_SWAP;
    Handle<LabelWidget> Label_Option_SETTING_CONTROLLER_SWAP_Button;
    Handle<LabelWidget> Label_Button_COMBO_GAUGE_Name;
    Handle<ImageWidget> Sprite_Button_COMBO_GAUGE_ON;
    Handle<LabelWidget> Label_Option_COMBO_GAUGE_Button;
    Handle<LabelWidget> Label_Button_NEXT_POSITION_Name;
    Handle<ImageWidget> Sprite_Button_NEXT_POSITION_ON;
    Handle<LabelWidget> Label_Option_NEXT_POSITION_Button;
    Handle<LabelWidget> Label_Button_NOTIFICATION_Name;
    Handle<ImageWidget> Sprite_Button_NOTIFICATION_ON;
    Handle<LabelWidget> Label_Option_NOTIFICATION_Button;
    Handle<LabelWidget> Label_Send_QnA;
    Handle<LabelWidget> Label_GoTo_Cafe;
    // One background for each style, in the order of the style numbers. Every entry is redrawn on
    // each selection, so none may be left unbound.
    std::array<Handle<ImageWidget>, KeloConfig::kNextPositionStyles> arSprite_NextPositionType_BG;

private:
    void InitText();
    // Takes a style from 0 up, or a negative number to redraw without changing the stored one.
    void SelectNextPositionButton(int style);
    void ShowUserInfo();

    void RefreshMusic();
    void RefreshSound();
    void RefreshVibration();
    void RefreshVibrationPower();
    void RefreshSwap();
    void RefreshComboGauge();
    void RefreshNextPosition();
    void RefreshNotification();

    // The language code last drawn. -1 is no language, which makes the first comparison in OnFrame
    // fail and fills the labels.
    int LC = -1;
    // Progress in the tap order; LogLeft and LogRight each read both counts, and a wrong tap on
    // either side clears the two together.
    int iLogActionCntLeft = 0;
    int iLogActionCntRight = 0;
};
