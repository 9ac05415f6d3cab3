/*
 * Keeps the player's settings in static members and in Prefs under one key each. Init reads every
 * stored value and passes it through its setter, so a loaded setting takes effect in the same way
 * as one changed by the player. The setters write the value back at once, which also stores the
 * defaults on a first run.
 */
#include "game/frame/KeloConfig.h"

#include "game/frame/KeloManagerBGM.h"
#include "platform/Audio.h"
#include "platform/Prefs.h"

namespace {

constexpr const char* kMusicKey = "SETTING_BGM_ON";
constexpr const char* kSoundKey = "SETTING_SOUND_ON";
constexpr const char* kVibrationKey = "SETTING_VIBRATION_ON";
constexpr const char* kVibrationPowerKey = "SETTING_VIBRATION_POWER";
constexpr const char* kSwapKey = "SETTING_CONTROLLER_SWAP";
constexpr const char* kComboGaugeKey = "SETTING_COMBO_GAUGE_ON";
constexpr const char* kMarkerKey = "SETTING_NEXT_POSITION_ON";
constexpr const char* kMarkerStyleKey = "SETTING_NEXT_POSITION_TYPE";
constexpr const char* kNotificationKey = "SETTING_NOTIFICATION_ON";
constexpr const char* kOpponentKey = "SETTING_CHAMPS_OPPONENT_SHOW";

// A stored style outside 0 to kNextPositionStyles - 1 is replaced by 1, so that a bad number never
// reaches the member through Init.
int StoredMarkerStyle() {
    constexpr int kDefaultStyle = 1;
    const int style = Prefs::GetInt(kMarkerStyleKey, kDefaultStyle);
    return style >= 0 && style < KeloConfig::kNextPositionStyles ? style : kDefaultStyle;
}

}  // namespace

void KeloConfig::Init() {
    // Besides storing the value, this setter calls the music manager, so KeloManagerBGM has to be
    // available before Init runs.
    SetSETTING_BGM_ON(Prefs::GetBool(kMusicKey, true));
    SetSETTING_SOUND_ON(Prefs::GetBool(kSoundKey, true));
    SetSETTING_VIBRATION_ON(Prefs::GetBool(kVibrationKey, true));
    SetSETTING_VIBRATION_POWER(Prefs::GetInt(kVibrationPowerKey, 2));
    SetSETTING_CONTROLLER_SWAP(Prefs::GetBool(kSwapKey, false));
    SetSETTING_COMBO_GAUGE_ON(Prefs::GetBool(kComboGaugeKey, true));
    SetSETTING_NEXT_POSITION_ON(Prefs::GetBool(kMarkerKey, true));
    SetSETTING_NEXT_POSITION_TYPE(StoredMarkerStyle());
    SetSETTING_NOTIFICATION_ON(Prefs::GetBool(kNotificationKey, true));
    SetSETTING_CHAMPS_OPPONENT_SHOW(Prefs::GetBool(kOpponentKey, true));
}

void KeloConfig::SetSETTING_BGM_ON(bool on) {
    bBgmOn = on;
    KeloManagerBGM::Ins()->SetOnOff(on);
    Prefs::SetBool(kMusicKey, on);
}

void KeloConfig::SetSETTING_SOUND_ON(bool on) {
    bSoundOn = on;
    // Sound is muted through the volume, so clips played as UI sound need no check of bSoundOn to
    // stay silent.
    Audio::SetUiVolume(on ? 1 : 0);
    Prefs::SetBool(kSoundKey, on);
}

void KeloConfig::SetSETTING_VIBRATION_POWER(int power) {
    // Anything above 3 wraps round to 1, so a button can simply pass the current power plus one: 2
    // gives 3, and 3 gives 4, which becomes 1. Zero and negative values are kept as they are.
    iVibrationPower = power > 3 ? 1 : power;
    Prefs::SetInt(kVibrationPowerKey, iVibrationPower);
}

// The assignment inside the call sets the member and passes on the same value, so memory and store
// agree.
void KeloConfig::SetSETTING_VIBRATION_ON(bool on) { Prefs::SetBool(kVibrationKey, bVibrationOn = on); }
void KeloConfig::SetSETTING_CONTROLLER_SWAP(bool on) { Prefs::SetBool(kSwapKey, bNextControllerSwap = on); }
void KeloConfig::SetSETTING_COMBO_GAUGE_ON(bool on) { Prefs::SetBool(kComboGaugeKey, bComboGaugeOn = on); }
void KeloConfig::SetSETTING_NEXT_POSITION_ON(bool on) { Prefs::SetBool(kMarkerKey, bNextPositionOn = on); }
// Takes the style unchecked; the range test is applied only when Init reads it back, so callers
// must pass a valid one.
void KeloConfig::SetSETTING_NEXT_POSITION_TYPE(int style) { Prefs::SetInt(kMarkerStyleKey, iNextPositionType = style); }
void KeloConfig::SetSETTING_NOTIFICATION_ON(bool on) { Prefs::SetBool(kNotificationKey, bNotificationOn = on); }
void KeloConfig::SetSETTING_CHAMPS_OPPONENT_SHOW(bool on) { Prefs::SetBool(kOpponentKey, bChampsOpponentShow = on); }
