/*
 * Runs a spinner on two countdowns, both taken down in OnFrame by the UI's frame time: one until
 * an invisible spinner appears, the other until a shown one hides itself. Show arms the second;
 * ShowAfterDelay arms the first and switches the second off.
 */
#include "game/ui/UI_Progressbar.h"

#include <utility>

#include "game/frame/GControl.h"
#include "game/online/OS_Support.h"
#include "game/texts/TD.h"
#include "platform/Widgets.h"

void UI_Progressbar::Show(float DELAY, const std::optional<std::string>& TEXT, Action EVENT_DELEGATE) {
    SetActive(true);
    bShowProgressBar = true;
    fDelayLimitProgressBar = DELAY;
    Label_Progressbar_Text->SetText(TEXT.value_or(""));
    Label_Progressbar_Text->SetActive(TEXT.has_value());

    del_doing = std::move(EVENT_DELEGATE);
    // The cancel button is optional. Where there is one, it appears only with an action behind it,
    // because PushProgressbarButton runs del_doing without testing it.
    if (!Button_Cancel) return;
    Label_Button_Cance_Text->SetText(TD::Ins()->CANCEL);
    Button_Cancel->SetActive(static_cast<bool>(del_doing));
}

void UI_Progressbar::Show(const std::string& TEXT, Action EVENT_DELEGATE) {
    Show(kDefaultLimit, TEXT, std::move(EVENT_DELEGATE));
}

void UI_Progressbar::ShowAfterDelay(float AFTER_DELAY) {
    SetActive(true);
    bShowProgressBarAfterDelay = true;
    fShowProgressBarAfterDelay = AFTER_DELAY;
    bShowProgressBar = false;
    Reveal(false);
}

void UI_Progressbar::Reveal(bool visible) {
    Rotation_Circle->SetActive(visible);
    // While invisible, the backdrop stays active at an alpha of 0.004, about 1 step of 255, too
    // faint to notice.
    Sprite_BG->color = kBlack.WithAlpha(visible ? 0.7f : 0.004f);
}

void UI_Progressbar::OnFrame() {
    if (bShowProgressBarAfterDelay) {
        fShowProgressBarAfterDelay -= GControl::deltaTime_UI();
        bShowProgressBarAfterDelay = fShowProgressBarAfterDelay > 0;
        if (!bShowProgressBarAfterDelay) Reveal(true);
    }
    if (bShowProgressBar) {
        fDelayLimitProgressBar -= GControl::deltaTime_UI();
        // Exactly 0 still counts as running: a limit of 10 in frames of 0.5 reaches 0 on the 20th
        // and hides on the 21st.
        bShowProgressBar = fDelayLimitProgressBar >= 0;
        if (!bShowProgressBar) SetActive(false);
    }
}

void UI_Progressbar::Dismiss(int /*CALLER*/) {
    fDelayLimitProgressBar = 0;
    SetActive(false);
}

void UI_Progressbar::PushProgressbarButton() {
    del_doing();
    SetActive(false);
}

void UI_Progressbar::ShowGameVersion() {
    if (std::exchange(LC_GameVersion, TD::LANGUAGE_CODE) != TD::LANGUAGE_CODE) {
        Label_GameVersion->SetText(TD::Ins()->CLIENT_GAME_VERSION + " " + OS_Support::VersionLabel());
    }
    Label_GameVersion->SetActive(true);
}

void UI_Progressbar::DismissGameVersion() { Label_GameVersion->SetActive(false); }
