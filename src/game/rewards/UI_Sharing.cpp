/*
 * Asks the player before sharing a picture or a link, then starts the matching routine of
 * KeloMobileServices. For links it also measures how long the game was out of focus, and logs a
 * completed share if that was long enough. The flag set by DoSharingProcess_URL() ties OnFocus()
 * to a share.
 */
#include "game/rewards/UI_Sharing.h"

#include "game/frame/GControl.h"
#include "game/rewards/UI_Recommendation.h"
#include "game/services/KeloAnalytics.h"
#include "game/services/KeloMobileServices.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"

namespace {

// Nothing tells whether a link was sent. Whoever stays away for longer is taken to have sent it.
constexpr double kShortestShare = 7;

// A no only notes the refusal, which the back key makes as well.
void AskToShare(Action yes, Action no = {}) {
    const TD& texts = Texts();
    UI_PopUp::MakePopUp_OK_CANCEL(texts.SHARING, texts.SHARING_QUESTION_FRIEND, texts.YES_I_LIKE_IT, std::move(yes),
                                  texts.PLEASE_RATING_BUTTON_P2_NO, std::move(no))
        ->SetButtonColor_OK(UI_PopUp::COLOR_BLUE)
        ->SetButtonColor_CANCEL(UI_PopUp::COLOR_GRAY)
        ->CancelOnBackKey();
}

}  // namespace

void UI_Sharing::PressSharing() { AskToShare({this, &UI_Sharing::DoSharingProcess_Image}); }

void UI_Sharing::DoSharingProcess_Image() {
    Ui().SetTouchBlock(1, 0);
    StartRoutine(KeloMobileServices::Ins()->SharingGame_Image());
}

void UI_Sharing::PressSharing_URL() {
    // With referrals on, the panel replaces the question, and none of the link events below are
    // logged.
    if (UI_Recommendation::IsSwitchedOn()) return UI_Recommendation::Ins()->Show();
    AskToShare({this, &UI_Sharing::DoSharingProcess_URL}, {this, &UI_Sharing::DoSharingProcess_URL_Cancel});
    KeloAnalytics::Ins()->LogEvent("SHARING_URL_START");
}

void UI_Sharing::DoSharingProcess_URL() {
    Ui().SetTouchBlock(1, 0);
    StartRoutine(KeloMobileServices::Ins()->SharingGame_URL());
    KeloAnalytics::Ins()->LogEvent("SHARING_URL_AGREE");
    IS_START_SHARING_URL = true;
}

void UI_Sharing::DoSharingProcess_URL_Cancel() { KeloAnalytics::Ins()->LogEvent("SHARING_URL_CANCEL"); }

void UI_Sharing::OnFocus(bool focused) {
    // Focus changes that have nothing to do with a link share are ignored.
    if (!IS_START_SHARING_URL) return;
    if (!focused) {
        TIME_START_SHARING_URL = GControl::GetTimeNowSec();
        return;
    }
    // Cleared on the first return, so one share is counted at most once.
    IS_START_SHARING_URL = false;
    // Leaving at second 100 and returning at 107 gives 7, which is not enough; returning at 108
    // counts.
    if (GControl::GetTimeNowSec() - TIME_START_SHARING_URL > kShortestShare) {
        KeloAnalytics::Ins()->LogEvent("SHARING_URL_COMPLETE");
    }
}
