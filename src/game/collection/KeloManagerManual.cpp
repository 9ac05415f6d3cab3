/*
 * Opens tutorial overlays, two of them behind a mark stored on the device. A mark is read from
 * Prefs on first use, kept in a field, and set to 1 as soon as the turn is granted.
 */
#include "game/collection/KeloManagerManual.h"

#include "game/collection/Overlay.h"
#include "game/ui/Shorthand.h"
#include "platform/Prefs.h"

namespace {

constexpr char kCoinBoxKey[] = "MANUAL_TIME_EVENT_BOX_OPEN";
constexpr char kAnotherModeKey[] = "MANUAL_ANOTHER_MODE";

// True only for the first call on this device.
bool TakeFirstTurn(int& shown, const char* key) {
    if (shown == -1) shown = Prefs::GetInt(key);
    if (shown != 0) return false;
    // Marked before the overlay opens, so a second call is refused even if the player leaves the
    // tutorial halfway.
    Prefs::SetInt(key, shown = 1);
    return true;
}

}  // namespace

KeloManagerManual* KeloManagerManual::Ins() { return Singleton<KeloManagerManual>::FindOrCreate("KeloManagerManual"); }

void KeloManagerManual::ShowManual_ShopOpenGacha() {
    Ui().FLAG_TUTORAL = UI_Controller::kGiftBoxGuideRunning;
    OpenOverlay("UI_Manual_SHOP_GIFT_BOX_OPEN");
}

void KeloManagerManual::ShowManual_TimeEventBox() {
    if (TakeFirstTurn(iFlagManual_TimeEventBox, kCoinBoxKey)) OpenOverlay("UI_Manual_COIN_BOMB_BOX_OPEN");
}

void KeloManagerManual::ShowManual_Realplay() {
    Ui().SetTouchBlock(0.5f, 0);
    Ui().Show_UI_Play();
    OpenOverlay("UI_Manual_START_PLAY_REAL", {kLargeOverlayScale, kLargeOverlayScale});
}

void KeloManagerManual::ShowManual_JabJab() {
    if (TakeFirstTurn(iManualFlag_AnotherMode, kAnotherModeKey)) ShowManual_JabJab_Force();
}

void KeloManagerManual::ShowManual_JabJab_Force() {
    Ui().FLAG_MANUAL_ANOTHER_MODE = 1;
    // Written here as well, because a direct call skips TakeFirstTurn; a later ShowManual_JabJab
    // then finds the mark.
    Prefs::SetInt(kAnotherModeKey, 1);
    OpenOverlay("UI_Manual_ANOTHER_MODE");
}
